// The engine's public names in one place: widgets import from '$lib/viz'.
export {
  beginStroke,
  CanvasView,
  endStroke,
  type ArrowOptions,
  type Dash,
  type PolyOptions,
  type TextOptions,
} from './canvas-view';
export {
  Plane2D,
  type DragHandle,
  type GridOptions,
  type HandleOptions,
  type Plane2DOptions,
  type PlaneView,
} from './plane2d';
export { NumberLine, type NumberLineOptions } from './number-line';
export { Space3D, type Space3DOptions } from './space3d';
export { Chart, type ChartAxesOptions, type ChartPlotOptions } from './chart';
export { readPalette, paletteTokens, type Palette, type PaletteKey } from './palette';
export { themeRegistry } from './theme-registry';
export {
  clamp,
  escapeHtml,
  formatExponential,
  formatNumber,
  formatSigned,
  shiftedX,
  matrixHtml,
  subscriptDigits,
  superscriptDigits,
  tupleText,
  vectorHtml,
  MINUS,
  type Entry,
} from './format';
export { EPS, ORIGIN, ORIGIN3, vecOps, type Pt, type Pt3 } from './point';
export { niceStep, multiplesIn, labelStep, MAX_TICKS } from './ticks';
export {
  prefersReducedMotion,
  readNumber,
  scopedQuery,
  segmentedControl,
  setSegment,
} from './controls';
export {
  compileFormula,
  formulaConstants,
  formulaFunctions,
  tokenizeFormula,
  FormulaError,
  MAX_NESTING,
  type CompiledFormula,
  type Token,
} from './formula';
export {
  bindFormulaInput,
  bindFormulaInputs,
  type FormulaBinding,
  type FormulaGroupBinding,
} from './formula-binding';
export {
  derivative,
  factorial,
  findRoots,
  gradientAndHessian,
  partialDerivatives,
  secondDerivative,
  simpson,
  simpson2D,
} from './numerics';
export {
  fillBetween,
  heatmapWithContours,
  plotCurve,
  plotParametric,
  surfaceMesh,
  vectorField,
  zeroLines,
} from './plot';
export { Fraction, FractionError } from './fraction';
export { formatPolynomial, hornerEval, polyMultiply } from './polynomial';
export {
  parseNumberList,
  LIST_SEPARATORS,
  LIST_SEPARATORS_KEEP_COMMA,
  LIST_SEPARATORS_NO_COMMA,
  type NumberListOptions,
} from './number-list';
export {
  mat2Apply,
  mat2Blend,
  mat2Det,
  mat2Eigen,
  mat2Inverse,
  mat2Mul,
  mat2Solve,
  mat2Trace,
  rank2Rows,
  type Eigen2,
  type Mat2,
} from './mat2';
export { cosineEase, every, frameLoop, playOnce, type FrameLoop, type Stop } from './animation';
export { widgetSetup, type WidgetKit, type WidgetSetup } from './widget-kit';
export { mirrorLabelPlaces, type LabelPlace } from './mirror-labels';
export { graphPoint, nearestIndex, snapValue, HIT_RADIUS } from './drag-geometry';
export { capturePointer, pointerPos, releasePointer } from './pointer';
export { colorChannels, type Rgba } from './color-channels';
