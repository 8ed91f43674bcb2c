// The chapter 7 widgets and the change the browser checks and the benchmark make on each: a
// slider moved or a field typed into (a range input takes the text as its value), a chart
// scrubbed between two x values, or a space turned by a drag of some pixels from its centre.
export default [
  { topic: 'riemann', type: { field: 'input[type=range]', text: '60' } },
  { topic: 'hauptsatz', chart: { xmin: -0.2, xmax: 6 }, drag: { from: 2.5, to: 4.5 } },
  { topic: 'integrationsmethoden', type: { field: 'input.roots', text: '1, -3' } },
  { topic: 'uneigentlich', type: { field: 'input.t', text: '1' } },
  { topic: 'numerisch', type: { field: 'input[type=range]', text: '16' } },
  { topic: 'kurven', type: { field: 'input[type=range]', text: '0.6' } },
  { topic: 'rotation', space: true, drag: { to: [120, 40] } },
  { topic: 'schwerpunkt', type: { field: 'input.b', text: '2' } },
];
