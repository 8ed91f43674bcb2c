// The chapter 7 widgets and the change the browser checks and the benchmark make on each: a
// slider moved (typed into its range input), or a chart scrubbed between two x values.
export default [
  { topic: 'riemann', type: { field: 'input[type=range]', text: '60' } },
  { topic: 'numerisch', type: { field: 'input[type=range]', text: '16' } },
];
