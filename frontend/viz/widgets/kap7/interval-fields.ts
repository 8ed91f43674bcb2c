// The controls the integration widgets over a typed interval share: the formula row whose
// examples also set the interval, and the number fields a and b.
import type { FormulaBinding, WidgetKit } from '$lib/viz';
import type { IntervalPreset } from './interval';

/**
 * Binds `input.a`, `input.b` and the formula row `.fn` (with its list of examples) to the
 * state; choosing an example writes its interval into the fields and the state and its formula
 * into the formula field.
 */
export function bindIntervalFields(
  w: WidgetKit,
  st: { a: number; b: number },
  presets: readonly IntervalPreset[],
): FormulaBinding {
  const a = w.numberField('input.a', st.a, (v) => (st.a = v));
  const b = w.numberField('input.b', st.b, (v) => (st.b = v));
  const fx = w.formula('.fn');
  w.textField('select.pre', '0', (value) => {
    const preset = presets[Number(value)] ?? presets[0];
    st.a = preset.a;
    st.b = preset.b;
    a.set(String(preset.a));
    b.set(String(preset.b));
    fx.set(preset.formula);
  });
  return fx;
}
