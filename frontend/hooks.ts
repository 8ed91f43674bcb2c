import type { Reroute } from '@sveltejs/kit';

// The desktop host opens the start page as ".../index.html"; the router knows it as "/".
export const reroute: Reroute = ({ url }) => {
  if (url.pathname.endsWith('/index.html')) return url.pathname.slice(0, -'index.html'.length);
};
