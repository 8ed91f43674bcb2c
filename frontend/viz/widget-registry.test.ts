import { describe, expect, it } from 'vitest';
import { courseChapters } from '$lib/content/course';
import { widgetFileName, widgetRegistry } from './widget-registry';

// Every component file under widgets/; shared parts are not widgets.
const components = import.meta.glob('./widgets/**/*.svelte', { eager: true, import: 'default' });
const files = Object.keys(components).filter((path) => !path.startsWith('./widgets/shared/'));

const widgetOfTopic = new Map(
  courseChapters.flatMap((c) => c.topics.flatMap((t) => (t.widget ? [[t.widget, c.id]] : []))),
);

/** What is wrong with a file's place: it must be <chapter>/<Name>.svelte of one of its topics. */
function misplaced(path: string): string | null {
  if (!/^\.\/widgets\/kap\d\/[^/]+\.svelte$/.test(path)) return `${path}: not in a chapter folder`;
  const { chapter, name } = widgetFileName(path);
  const home = widgetOfTopic.get(name);
  if (!home) return `${path}: ${name} is no topic's widget`;
  return home === chapter ? null : `${path}: ${name} belongs to ${home}`;
}

describe('widgetRegistry', () => {
  it('finds the files of topic widgets in their chapter folders, and nothing else', () => {
    expect(files.length).toBeGreaterThan(0);
    expect(files.map(misplaced).filter(Boolean)).toEqual([]);
  });

  it.each([
    ['./widgets/kap1/Venn.svelte', null],
    ['./widgets/kap1/venn.svelte', 'venn is no topic'],
    ['./widgets/kap1/VennDiagram.svelte', 'VennDiagram is no topic'],
    ['./widgets/kap2/Venn.svelte', 'Venn belongs to kap1'],
    ['./widgets/kap1/parts/Venn.svelte', 'not in a chapter folder'],
    ['./widgets/Venn.svelte', 'not in a chapter folder'],
  ])('a file at %s is %s', (path, problem) => {
    const found = misplaced(path);
    if (problem) expect(found).toContain(problem);
    else expect(found).toBeNull();
  });

  it("registers every topic widget that has a file, under its chapter, as that file's component", async () => {
    for (const chapter of courseChapters) {
      const withFile = chapter.topics.flatMap((t) =>
        t.widget && files.includes(`./widgets/${chapter.id}/${t.widget}.svelte`) ? [t.widget] : [],
      );
      const table = await widgetRegistry.load(chapter.id);
      expect([chapter.id, Object.keys(table)]).toEqual([chapter.id, withFile]);
      for (const name of withFile)
        expect(table[name]).toBe(components[`./widgets/${chapter.id}/${name}.svelte`]);
    }
    expect(await widgetRegistry.load('kap9')).toEqual({});
  });

  it("holds exactly the topics' widgets: 62 names, each once, and a component for every one", async () => {
    const topicWidgets = courseChapters.flatMap((c) => c.topics.flatMap((t) => t.widget ?? []));
    const tables = await Promise.all(courseChapters.map((c) => widgetRegistry.load(c.id)));
    const names = tables.flatMap((table) => Object.keys(table));
    expect(new Set(topicWidgets).size).toBe(62);
    expect([...names].sort()).toEqual([...topicWidgets].sort());
    expect(tables.flatMap((table) => Object.values(table)).every(Boolean)).toBe(true);
  });
});
