// The chapter 3 widgets and the change the browser checks and the benchmark script on each: a
// handle dragged between two world points of its plane (span and centre as the widget sets
// them), or typing into one field of the widgets that compute on HTML grids.
export default [
  { topic: 'matmul', type: { field: 'input.a', text: '5' } },
  { topic: 'gauss', type: { field: '.ginput input', text: '1/2' } },
  { topic: 'determinante', type: { field: '.mat2-in input', text: '4' } },
];
