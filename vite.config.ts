import { sveltekit } from '@sveltejs/kit/vite';
import { defineConfig } from 'vitest/config';
import { widgetChunks } from './tools/widget-chunks.mjs';

export default defineConfig({
  plugins: [sveltekit(), widgetChunks()],
  resolve: process.env.VITEST ? { conditions: ['browser'] } : undefined,
  test: {
    include: ['frontend/**/*.test.ts'],
    environment: 'happy-dom',
  },
});
