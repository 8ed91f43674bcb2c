// The chapter 1 widgets and what the browser checks and the benchmark do to each: a drag on
// its number line (value range as the widget sets it), or typing where it has no line.
export default [
  { topic: 'mengen', type: { field: 'input.a', text: '1, 7' } },
  { topic: 'intervalle', line: { min: -6, max: 6 }, drag: { from: 1, to: 3 } },
  { topic: 'rundung', line: { min: -5, max: 5 }, drag: { from: -2.3, to: 2 } },
  { topic: 'abstand', line: { min: -5, max: 5 }, drag: { from: -1.5, to: 2 } },
  { topic: 'schranken', line: { min: -1.5, max: 2.5 }, drag: { from: 1.6, to: 0.95 } },
  { topic: 'summen', type: { field: 'input.n', text: '10' } },
];
