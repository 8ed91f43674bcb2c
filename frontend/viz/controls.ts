// Control helpers: queries scoped to a widget's root, segmented button groups, number fields.

export function scopedQuery(root: ParentNode): {
  q: <E extends Element = HTMLElement>(selector: string) => E | null;
  qa: <E extends Element = HTMLElement>(selector: string) => E[];
} {
  return {
    q: <E extends Element = HTMLElement>(selector: string) => root.querySelector<E>(selector),
    qa: <E extends Element = HTMLElement>(selector: string) =>
      Array.from(root.querySelectorAll<E>(selector)),
  };
}

function groupButtons(container: Element): HTMLButtonElement[] {
  return Array.from(container.querySelectorAll<HTMLButtonElement>('button'));
}

function mark(container: Element, chosen: HTMLButtonElement | undefined): void {
  for (const b of groupButtons(container)) {
    const on = b === chosen;
    b.classList.toggle('on', on);
    b.setAttribute('aria-pressed', String(on));
  }
}

export function segmentedControl(
  container: Element,
  onChange: (value: string, button: HTMLButtonElement) => void,
): void {
  for (const b of groupButtons(container))
    b.setAttribute('aria-pressed', String(b.classList.contains('on')));
  container.addEventListener('click', (e) => {
    const target = e.target instanceof Element ? e.target.closest('button') : null;
    if (!target || !container.contains(target)) return;
    mark(container, target);
    onChange(target.dataset.v ?? '', target);
  });
}

export function setSegment(container: Element, value: string): void {
  const chosen = groupButtons(container).find((b) => b.dataset.v === value);
  if (chosen) mark(container, chosen);
}

/** A field's value as a number: first comma as decimal point, leading number only, else 0. */
export function readNumber(input: { value: string }): number {
  const x = parseFloat(
    String(input.value)
      .trim()
      .replace(',', '.')
      .replace(/^\u2212/, '-'),
  );
  return Number.isFinite(x) ? x : 0;
}

export function prefersReducedMotion(): boolean {
  return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;
}
