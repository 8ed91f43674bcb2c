// The chapter 6 widgets and the change the browser checks and the benchmark make to each: a
// handle moved between two world points of its (first) plane, span and centre as the widget
// sets them; or a formula typed, a slider set or a preset chosen.
export default [
  { topic: 'ableitung', plane: { span: 8, cx: 0, cy: 1 }, drag: { from: [1, 1], to: [2, 4] } },
  {
    topic: 'ableitungsfunktion',
    plane: { span: 8, cx: 0, cy: 0 },
    drag: { from: [0.5, -1.375], to: [1.5, 0.375] },
  },
  { topic: 'extremwerte', type: { field: 'input.fx', text: 'x^4 - 2x^2' } },
  {
    topic: 'mittelwertsatz',
    plane: { span: 8, cx: 0, cy: 0 },
    drag: { from: [1.2, -1.872], to: [2, 2] },
  },
  { topic: 'lhospital', type: { field: 'select', text: '2' } },
  { topic: 'taylor', type: { field: 'input.n', text: '8' } },
  { topic: 'newton', plane: { span: 8, cx: 1.5, cy: 1.5 }, drag: { from: [3, 0], to: [1, 0] } },
];
