// The live views, re-rendered when the colour scheme or the `data-theme` attribute changes.

export interface Renderable {
  render(): void;
}

export const themeRegistry = new Set<Renderable>();

let watching = false;

function renderAll(): void {
  for (const view of themeRegistry) view.render();
}

/** Installs the watchers once per page life; they are never removed. */
export function watchTheme(): void {
  if (watching || typeof window === 'undefined') return;
  watching = true;
  window.matchMedia?.('(prefers-color-scheme: dark)').addEventListener?.('change', renderAll);
  if (typeof MutationObserver !== 'undefined') {
    new MutationObserver(renderAll).observe(document.documentElement, {
      attributes: true,
      attributeFilter: ['data-theme'],
    });
  }
}
