// The chapter 8 widgets and what the browser checks and the benchmark do to each: a space turned
// by a drag of some pixels from its centre, a handle moved between two world points of its plane
// (span and centre as the widget sets them) after the clicks that make it active, a slider moved
// (typed into its range input, as a drag on it does), or a field typed into.
export default [
  { topic: 'mehrdimstetig', type: { field: 'input[type=range]', text: '-0.5' } },
  { topic: 'gradient', plane: { span: 6 }, drag: { from: [1, 1], to: [-1.5, 0.5] } },
  { topic: 'tangentialebene', type: { field: 'input.x0', text: '-0.5' } },
  { topic: 'newton2d', plane: { span: 7 }, drag: { from: [2.5, 0.5], to: [-1.5, 2] } },
  { topic: 'fehlerrechnung', type: { field: 'textarea', text: '12.3 12.1 13.5' } },
  { topic: 'extrema2d', type: { field: '.fn input', text: 'x^4 + y^4 - 4xy' } },
  { topic: 'doppelintegral', type: { field: 'input[type=range]', text: '0.8' } },
  { topic: 'koordinaten', space: true, drag: { to: [120, 40] } },
  {
    topic: 'kurvenintegral',
    first: ['button[data-v="line"]'],
    plane: { span: 6, cx: 0, cy: 0 },
    drag: { from: [1.5, 1], to: [2, -1] },
  },
  {
    topic: 'greengauss',
    first: ['button[data-v="circle"]'],
    plane: { span: 4, cx: 0.5, cy: 0.5 },
    drag: { from: [0.5, 0.5], to: [-0.5, 1] },
  },
  { topic: 'integralsaetze3d', space: true, drag: { to: [120, 40] } },
];
