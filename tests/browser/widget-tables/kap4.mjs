// The chapter 4 widgets and the change the browser checks and the benchmark make on each: a
// handle moved between two world points of its (first) plane, span and centre as the widget sets
// them; a slider or field set by typing; or elements of the arrow diagram clicked in turn.
export default [
  { topic: 'abbildungen', clicks: ['g[data-i="0"]', 'g[data-j="1"]'] },
  {
    topic: 'umkehrfunktion',
    plane: { span: 9, cx: 0, cy: 0 },
    drag: { from: [0.8, 0.512], to: [-1.5, -3] },
  },
  { topic: 'parabel', type: { field: 'input.b', text: '-4' } },
  { topic: 'horner', type: { field: 'input.x0', text: '-1.5' } },
  {
    topic: 'newtoninterpolation',
    plane: { span: 9, cx: 2, cy: 2.5 },
    drag: { from: [3, 5], to: [3.5, 1] },
  },
  { topic: 'gebrochenrational', type: { field: 'input.n', text: '1, -2' } },
  {
    topic: 'einheitskreis',
    plane: { span: 3.4, cx: 0, cy: 0 },
    drag: { from: [0.866, 0.5], to: [-0.6, -0.7] },
  },
  {
    topic: 'explog',
    plane: { span: 10, cx: 1, cy: 1.5 },
    drag: { from: [1.5, 2.828], to: [-1, 0] },
  },
  { topic: 'hyperbolisch', type: { field: 'input[type=range]', text: '-1.5' } },
];
