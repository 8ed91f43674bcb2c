// Stands in for SvelteKit's $app/paths when front-end modules run outside the app: assets are
// served from the page's own origin.
export const asset = (path) => path;
