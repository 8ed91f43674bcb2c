// The small status badges of widget readouts; their colours come from the global `pill` classes.

export type PillKind = 'ok' | 'bad' | 'warn' | 'info';

/** A `span.pill` of the given kind around `html` (already escaped by the caller). */
export function pill(kind: PillKind, html: string): string {
  return `<span class="pill ${kind}">${html}</span>`;
}
