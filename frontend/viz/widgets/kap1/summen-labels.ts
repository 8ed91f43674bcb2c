// Where Summen writes its numbers on the canvas: each partial result over its bar with as many
// digits as fit, and the rows of indices and terms under the bars, no two of them touching.
import { boxesOverlap, keepInside, textReach, type LabelBox } from '$lib/viz/label-place';
import { partialText, powerOfTenText, type SumRun } from './summen';

/** A bar as drawn, in pixels: its centre, sides, and upper and lower ends. */
export interface BarBox {
  centre: number;
  left: number;
  right: number;
  top: number;
  bottom: number;
}

/** A text to draw centred on x with its baseline at y; an empty text is left out. */
export interface PlacedText {
  text: string;
  x: number;
  y: number;
}

/** How far a partial result's baseline stands above its bar: on it, or one line higher. */
const RISES_PX = [5, 20];
/** Room kept between two labels, and between a label and another bar. */
const LABEL_SPACING_PX = 3;
const BAR_SPACING_PX = 1;
/** The widest a partial result's label gets, in slots, unless it stands alone. */
const MAX_SLOTS_WIDE = 1.5;
/**
 * How far below a wider label's baseline every other bar it spans must end, so that it still
 * reads as its own bar's (the tallest bar, with low neighbours, on a phone).
 */
const ALONE_PX = 30;
/** The fewest significant digits a partial result is written with (2,7·10⁸, never 3·10⁸). */
const MIN_DIGITS = 2;
const MAX_DIGITS = 3;

/**
 * The texts bar i's partial result may be written as, most digits first: the readout's, then
 * shorter powers of ten with three and with two significant digits.
 */
export function partialTexts(run: SumRun, i: number, width: (text: string) => number): string[] {
  const full = partialText(run, i, 3);
  const value = run.partials[i];
  if (value === 0 || !Number.isFinite(value)) return [full];
  const shorter: string[] = [];
  for (let digits = MAX_DIGITS; digits >= MIN_DIGITS; digits--) {
    const text = powerOfTenText(value, digits);
    if (width(text) < width(full) && !shorter.includes(text)) shorter.push(text);
  }
  return [full, ...shorter];
}

/**
 * The partial results over the bars (slots of `slotPx`), from left to right: each in the first
 * of its texts that reads as its own bar's and finds room on its bar or one line higher (off the
 * labels already placed, off the other bars, inside the canvas), or left out where none does;
 * the readout carries every value in full. A text reads as its bar's when it is at most one and
 * a half slots wide, or, as a power of ten, wider over other bars that all end well below it.
 */
export function partialLabels(
  run: SumRun,
  bars: readonly BarBox[],
  slotPx: number,
  width: (text: string) => number,
  canvas: { w: number; edge: number },
  size = 11,
): PlacedText[] {
  const placed: LabelBox[] = [];
  const barBoxes = bars.map((b) => ({
    x: b.centre,
    y: (b.top + b.bottom) / 2,
    halfW: (b.right - b.left) / 2,
    halfH: (b.bottom - b.top) / 2,
  }));
  // bar i's label as `text` on its bar or one line higher where it finds room (with `alone`,
  // only where every other bar under it ends well below it)
  const place = (i: number, text: string, alone: boolean): PlacedText | null => {
    const bar = bars[i];
    const reach = textReach(width(text), size, 'center', 'alphabetic');
    // the last bar's label may lean in from the canvas edge
    const x = keepInside(bar.centre, reach.left, canvas.w, canvas.edge);
    for (const rise of RISES_PX) {
      const y = bar.top - rise;
      const box = {
        x,
        y: y + (reach.down - reach.up) / 2,
        halfW: reach.left,
        halfH: (reach.up + reach.down) / 2,
      };
      const free =
        box.y - box.halfH >= canvas.edge &&
        !placed.some((other) => boxesOverlap(other, box, LABEL_SPACING_PX)) &&
        !barBoxes.some((other, j) => j !== i && boxesOverlap(other, box, BAR_SPACING_PX)) &&
        (!alone ||
          bars.every(
            (other, j) =>
              j === i ||
              other.right < x - reach.left ||
              other.left > x + reach.right ||
              other.top - y >= ALONE_PX,
          ));
      if (free) {
        placed.push(box);
        return { text, x, y };
      }
    }
    return null;
  };
  return bars.map((bar, i) => {
    const texts = partialTexts(run, i, width);
    const fits = (text: string) => width(text) <= MAX_SLOTS_WIDE * slotPx;
    // failing those that fit, a power of ten wider than that where it stands alone
    const tries = [
      ...texts.filter(fits).map((text) => [text, false] as const),
      ...texts
        .slice(texts.length > 1 ? 1 : 0)
        .filter((text) => !fits(text))
        .map((text) => [text, true] as const),
    ];
    for (const [text, alone] of tries) {
      const label = place(i, text, alone);
      if (label) return label;
    }
    return { text: '', x: bar.centre, y: bar.top - RISES_PX[0] };
  });
}

/**
 * A row of texts centred on the given pixel columns, thinned out where they crowd: a text is
 * shown unless it would touch the last one shown before it.
 */
export function thinRow(
  texts: readonly string[],
  centres: readonly number[],
  width: (text: string) => number,
): string[] {
  let end = -Infinity;
  return texts.map((text, i) => {
    const half = width(text) / 2;
    if (centres[i] - half < end + LABEL_SPACING_PX) return '';
    end = centres[i] + half;
    return text;
  });
}

/** The index row: "k=4", "k=5", …, or, where those crowd their slots, "k=4" and then 5, 6, … */
export function indexTexts(
  ks: readonly number[],
  slotPx: number,
  width: (text: string) => number,
): string[] {
  const full = ks.map((k) => `k=${k}`);
  const crowded = full.some((text) => width(text) + LABEL_SPACING_PX > slotPx);
  return crowded ? ks.map((k, i) => (i === 0 ? full[0] : String(k))) : full;
}
