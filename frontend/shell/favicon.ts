// The app icon as an inline SVG: a function graph with its horizontal tangent at the
// peak on squared paper, in the colours of the light theme.
const CURVE = 'M210 700 C 360 690, 420 330, 560 330 S 760 600, 880 470';
const SQUARE = 'x="40" y="40" width="944" height="944" rx="200"';

const svg = [
  '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024">',
  '<defs>',
  `<clipPath id="r"><rect ${SQUARE}/></clipPath>`,
  '<pattern id="k" width="64" height="64" patternUnits="userSpaceOnUse">',
  '<path d="M64 0H0V64" fill="none" stroke="#1e44a6" stroke-opacity="0.16" stroke-width="4"/>',
  '</pattern>',
  '</defs>',
  `<rect ${SQUARE} fill="#f7f9f6"/>`,
  '<g clip-path="url(#r)">',
  `<rect ${SQUARE} fill="url(#k)"/>`,
  '<g fill="none" stroke-linecap="round">',
  '<path d="M150 760H870M220 840V190" stroke="#8796a6" stroke-width="18"/>',
  `<path d="${CURVE}" stroke="#ffe14a" stroke-width="96" opacity="0.85"/>`,
  `<path d="${CURVE}" stroke="#1e44a6" stroke-width="44"/>`,
  '<path d="M380 330H740" stroke="#c7392d" stroke-width="26"/>',
  '</g>',
  '<circle cx="560" cy="330" r="38" fill="#c7392d"/>',
  '</g>',
  `<rect ${SQUARE} fill="none" stroke="#17202b" stroke-opacity="0.12" stroke-width="8"/>`,
  '</svg>',
].join('');

export const faviconHref = `data:image/svg+xml,${encodeURIComponent(svg)}`;
