import { describe, expect, it } from 'vitest';
import { courseChapters } from '$lib/content/course';
import { widgetRegistry } from './widget-registry';

const widgetFiles = import.meta.glob<unknown>('./widgets/*.svelte', {
  eager: true,
  import: 'default',
});
const topicWidgets = courseChapters.flatMap((c) =>
  c.topics.flatMap((t) => (t.widget ? [t.widget] : [])),
);

describe('widgetRegistry', () => {
  it('is keyed by topic widget names only', () => {
    for (const name of Object.keys(widgetRegistry)) expect(topicWidgets).toContain(name);
  });

  it('maps each topic widget that has a component file to that file', () => {
    for (const name of topicWidgets) {
      expect([name, widgetRegistry[name]]).toEqual([name, widgetFiles[`./widgets/${name}.svelte`]]);
    }
  });
});
