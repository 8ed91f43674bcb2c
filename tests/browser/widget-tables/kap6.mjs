// The chapter 6 widgets and the drag the browser checks and the benchmark do on each: a handle
// moved between two world points of its (first) plane, span and centre as the widget sets them.
export default [
  {
    topic: 'ableitungsfunktion',
    plane: { span: 8, cx: 0, cy: 0 },
    drag: { from: [0.5, -1.375], to: [1.5, 0.375] },
  },
];
