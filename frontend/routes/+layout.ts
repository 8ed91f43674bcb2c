// Every page is prerendered into the embedded file table; nothing renders on a server.
export const prerender = true;
export const trailingSlash = 'never';
