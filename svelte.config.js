import adapter from '@sveltejs/adapter-static';
import { vitePreprocess } from '@sveltejs/vite-plugin-svelte';

/** @type {import('@sveltejs/kit').Config} */
const config = {
  preprocess: vitePreprocess(),
  kit: {
    adapter: adapter({ pages: 'build', assets: 'build', fallback: undefined, strict: true }),
    files: {
      routes: 'frontend/routes',
      appTemplate: 'frontend/app.html',
      errorTemplate: 'frontend/error.html',
      lib: 'frontend',
      assets: 'frontend/static',
      hooks: {
        client: 'frontend/hooks.client',
        server: 'frontend/hooks.server',
        universal: 'frontend/hooks',
      },
      params: 'frontend/params',
    },
    paths: { relative: true },
    prerender: { handleHttpError: 'fail', handleMissingId: 'fail' },
    // The router checks _app/version.json hourly for a newer build.
    version: { pollInterval: 3_600_000 },
  },
};

export default config;
