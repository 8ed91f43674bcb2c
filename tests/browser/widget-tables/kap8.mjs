// The chapter 8 widgets and what the browser checks and the benchmark do to each: a space turned
// by a drag of some pixels from its centre, or a handle moved between two world points of its
// plane (span and centre as the widget sets them), after the clicks that make it active.
export default [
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
