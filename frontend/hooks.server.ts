import type { Handle } from '@sveltejs/kit';

// The faces a page's first screen is set in (their Latin subsets): the app bar's on every page,
// and on chapter pages the bold of the texts and the topics' numbers. Preloaded beside the style
// sheets, they are in memory when the first layout runs, so the web view does not first look up
// fallback fonts (in WebKitGTK a round of font-config matching that held the first paint back by
// about 150 ms) and no text of the first screen changes face after the paint.
const APP_BAR_FACES =
  /\/(atkinson-hyperlegible-latin-400-normal|bricolage-grotesque-latin-800-normal|jetbrains-mono-latin-(500|600)-normal)\.[\w-]+\.woff2$/;
const CHAPTER_FACES =
  /\/(atkinson-hyperlegible-latin-700-normal|jetbrains-mono-latin-700-normal)\.[\w-]+\.woff2$/;

export const handle: Handle = ({ event, resolve }) => {
  const chapter = event.route.id === '/visualisierungen/[kapitel]';
  const firstScreenFace = (path: string) =>
    APP_BAR_FACES.test(path) || (chapter && CHAPTER_FACES.test(path));
  return resolve(event, {
    preload: ({ type, path }) =>
      type === 'js' || type === 'css' || (type === 'font' && firstScreenFace(path)),
  });
};
