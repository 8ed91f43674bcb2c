// The chapter 3 widgets and the change the browser checks and the benchmark script on each: a
// handle dragged between two world points of its plane (span and centre as the widget sets
// them), or typing into one field of the widgets that compute on HTML grids.
export default [
  {
    topic: 'interpolation',
    plane: { span: 7, cx: 1.1, cy: 2.2 },
    drag: { from: [1, 1], to: [1, 3] },
  },
  { topic: 'abbildung', plane: { span: 9 }, drag: { from: [1, 1.5], to: [-1, 2] } },
  { topic: 'matmul', type: { field: 'input.a', text: '5' } },
  { topic: 'gauss', type: { field: '.ginput input', text: '1/2' } },
  { topic: 'determinante', type: { field: '.mat2-in input', text: '4' } },
  { topic: 'loesbarkeit', type: { field: '.lgs-in input', text: '3' } },
  {
    topic: 'eigenwerte',
    // the span the widget fits to the image of the unit circle under its start matrix
    plane: { span: 2.5 * Math.sqrt(15 + Math.sqrt(200)) + 1 },
    drag: { from: [Math.cos(0.35), Math.sin(0.35)], to: [0, 1] },
  },
  { topic: 'ausgleich', plane: { span: 9, cx: 3.6, cy: 3.2 }, drag: { from: [6, 6], to: [6, 5] } },
  {
    topic: 'iteration',
    plane: { span: 12, cx: 0.5, cy: 0.5 },
    drag: { from: [-3, -2.5], to: [2, -1] },
  },
];
