// Binds formula text fields to the compiler: a valid text becomes the current function, an
// invalid one shows its message and keeps the last valid function, so the graph stays on screen.
import { compileFormula, type CompiledFormula } from './formula';

export interface FormulaBinding {
  /** The current (last successfully compiled) function. */
  readonly f: CompiledFormula;
  set(text: string): void;
}

export interface FormulaGroupBinding {
  /** The current functions, one per field, in field order. */
  readonly fs: readonly CompiledFormula[];
  set(texts: readonly string[]): void;
}

const FALLBACK_MESSAGE = 'Formel nicht lesbar';

function messageOf(err: unknown): string {
  return err instanceof Error && err.message ? err.message : FALLBACK_MESSAGE;
}

function markInvalid(input: HTMLInputElement, invalid: boolean): void {
  if (invalid) input.setAttribute('aria-invalid', 'true');
  else input.removeAttribute('aria-invalid');
}

/**
 * One formula field with an optional preset list and its error element. The input's initial
 * text must be valid: it is compiled at once and a failure there is not caught.
 */
export function bindFormulaInput(
  input: HTMLInputElement,
  preset: HTMLSelectElement | null,
  error: Element,
  onChange: () => void,
  vars: readonly string[] = ['x'],
): FormulaBinding {
  let current = compileFormula(input.value, vars);
  const update = () => {
    try {
      current = compileFormula(input.value, vars);
      error.textContent = '';
      markInvalid(input, false);
    } catch (err) {
      error.textContent = messageOf(err);
      markInvalid(input, true);
    }
    onChange();
  };
  input.addEventListener('input', update);
  preset?.addEventListener('change', () => {
    if (preset.value !== '') input.value = preset.value;
    update();
  });
  return {
    get f() {
      return current;
    },
    set(text: string) {
      input.value = text;
      update();
    },
  };
}

/**
 * Several formula fields that share one error element (a system f₁ = 0, f₂ = 0). On every input
 * the fields are compiled in order; the first failure shows its message, and that field and all
 * after it keep their previous functions. Presets are written with `set`. `vars` is the
 * variable list of every field, or one list per field (bounding curves in x, an integrand in x
 * and y).
 */
export function bindFormulaInputs(
  inputs: readonly HTMLInputElement[],
  error: Element,
  onChange: () => void,
  vars: readonly string[] | readonly (readonly string[])[] = ['x'],
): FormulaGroupBinding {
  const varsOf = (i: number): readonly string[] => {
    const own = vars[i];
    return typeof own === 'string' || own === undefined ? (vars as readonly string[]) : own;
  };
  const current = inputs.map((input, i) => compileFormula(input.value, varsOf(i)));
  const update = () => {
    inputs.forEach((input) => markInvalid(input, false));
    error.textContent = '';
    for (let i = 0; i < inputs.length; i++) {
      try {
        current[i] = compileFormula(inputs[i].value, varsOf(i));
      } catch (err) {
        error.textContent = messageOf(err);
        markInvalid(inputs[i], true);
        break;
      }
    }
    onChange();
  };
  for (const input of inputs) input.addEventListener('input', update);
  return {
    get fs() {
      return current;
    },
    set(texts: readonly string[]) {
      texts.forEach((text, i) => {
        if (inputs[i]) inputs[i].value = text;
      });
      update();
    },
  };
}
