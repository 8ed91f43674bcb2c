import type { Handle } from '@sveltejs/kit';

// The app bar of every page sets its text in these four faces (their Latin subsets). Preloaded
// beside the style sheets, they are in memory when the first layout runs, so the web view does
// not first look up fallback fonts (in WebKitGTK a round of font-config matching that held the
// first paint back by about 150 ms) and the bar's text does not change face after the paint.
const APP_BAR_FONTS =
  /\/(atkinson-hyperlegible-latin-400-normal|bricolage-grotesque-latin-800-normal|jetbrains-mono-latin-(500|600)-normal)\.[\w-]+\.woff2$/;

export const handle: Handle = ({ event, resolve }) =>
  resolve(event, {
    preload: ({ type, path }) =>
      type === 'js' || type === 'css' || (type === 'font' && APP_BAR_FONTS.test(path)),
  });
