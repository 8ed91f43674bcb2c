// The chapter 5 widgets and what the browser checks and the benchmark do to each: a slider set
// to another value (as a drag on it does), or a formula typed.
export default [
  { topic: 'folgen', type: { field: 'input.eps', text: '0.05' } },
  { topic: 'reihen', type: { field: 'input.n', text: '150' } },
  { topic: 'funktionsgrenzwert', type: { field: 'input.k', text: '9' } },
  { topic: 'stetigkeit', type: { field: 'input.fx', text: 'x^3 - 2' } },
];
