// The chapter 2 widgets and the drag the browser checks and the benchmark do on each: a handle
// moved between two world points of its plane (span and centre as the widget sets them), or a
// space turned by a drag of some pixels from its centre.
export default [
  { topic: 'vektoren', plane: { span: 12, cx: 1.5, cy: 1.5 }, drag: { from: [3, 1], to: [4, -1] } },
  {
    topic: 'skalarprodukt',
    plane: { span: 11, cx: 1.5, cy: 1 },
    drag: { from: [4, -0.5], to: [0, 3] },
  },
  { topic: 'span', plane: { span: 13, cx: 1.5, cy: 1.5 }, drag: { from: [0.5, 1.5], to: [-1, 2] } },
  {
    topic: 'gramschmidt',
    plane: { span: 9, cx: 1.5, cy: 1.3 },
    drag: { from: [2, 3], to: [-1, 3] },
  },
  { topic: 'kreuzprodukt', space: true, drag: { to: [120, 40] } },
  { topic: 'geraden', space: true, drag: { to: [120, 40] } },
  { topic: 'ebenen', space: true, drag: { to: [120, 40] } },
  { topic: 'komplex', plane: { span: 9, cx: 0.6, cy: 0.9 }, drag: { from: [1, 1.5], to: [0, 1] } },
];
