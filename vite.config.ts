import { sveltekit } from '@sveltejs/kit/vite';
import { defineConfig } from 'vitest/config';
import { typesetCourse } from './tools/typeset-course-plugin.mjs';
import { widgetChunks } from './tools/widget-chunks.mjs';

export default defineConfig({
  plugins: [typesetCourse(), sveltekit(), widgetChunks()],
  resolve: process.env.VITEST ? { conditions: ['browser'] } : undefined,
  test: {
    include: ['frontend/**/*.test.ts'],
    environment: 'happy-dom',
    // the widget suites mount every widget and try each control; on a machine busy with other
    // builds they take several times their usual second or two
    testTimeout: 20_000,
  },
});
