import { describe, expect, it } from 'vitest';
import { courseChapters } from '$lib/content/course';
import {
  a4PageSize,
  bookById,
  bookGroups,
  bookItemKey,
  groupKeys,
  groupsForTarget,
  sheetSectionTitles,
  sheetTaskKey,
  sheetTasks,
  tasksForTarget,
  textbooks,
  type ClipRect,
} from './exercise-catalog';

const courseIds = new Set(
  courseChapters.flatMap((chapter) => [chapter.id, ...chapter.topics.map((t) => t.id)]),
);

// Tasks per section, the tasks with two task clips and the solution clip counts above one,
// as the sheet's table of contents lists them.
const sections: [sec: string, tasks: number, twoTaskClips: string, solutionClips: string][] = [
  ['1.1', 2, '', ''],
  ['1.2', 1, '', ''],
  ['1.3', 4, '', ''],
  ['1.4', 3, '', ''],
  ['1.5', 26, 'g', 'a2 e2 g2 k2 o2 q2 s2 u4 v2 x2 y2'],
  ['1.6', 8, '', 'd2'],
  ['1.7', 19, 'gp', 'g3 l2 q2 r2'],
  ['1.8', 7, '', 'a2 b2 c4 d3 e2 g2'],
  ['1.9', 7, '', 'b2 c2 e2 f2 g2'],
  ['1.10', 3, 'b', 'a4 b3 c3'],
  ['1.11', 17, 'cq', 'd2 k2 q3'],
  ['1.12', 3, '', 'a3 c2'],
  ['1.13', 21, 'ahp', 'a2 h2 i2 j2 m2 o2 q3 r2 t2'],
  ['1.14', 16, 'hn', 'e2 g2 i2 j2 k5 m3 p3'],
  ['1.15', 19, 'n', 'e2 g2 j2 l3 m3 n2 p2 s2'],
  ['1.16', 16, 'fk', 'a2 c2 e2 f2 g2 h2 k2 n2 p2'],
  ['1.17', 4, '', 'a2 c2 d2'],
  ['1.18', 8, '', 'a2 b3 d2 e2 g2'],
  ['1.19', 9, '', 'f2 h2 i2'],
  ['1.20', 11, 'k', 'b3 e2 h2 j2'],
];

const countBy = <T>(list: T[]) =>
  list.reduce((m, x) => m.set(x, (m.get(x) ?? 0) + 1), new Map<T, number>());

describe('exercise sheet', () => {
  it('lists the 20 sections in numeric order with their titles', () => {
    expect(Object.keys(sheetSectionTitles)).toEqual(sections.map(([sec]) => sec));
    expect(sheetSectionTitles['1.10']).toBe('Iterative Verfahren für lineare Gleichungssysteme');
    expect(sheetSectionTitles['1.13']).toMatch(
      /^Stetigkeit, Grenzwerte und Differenzierbarkeit von \S/,
    );
  });

  it('holds 204 tasks ordered by section and letter, letters contiguous from "a"', () => {
    expect(sheetTasks).toHaveLength(204);
    const expected = sections.flatMap(([sec, n]) =>
      Array.from({ length: n }, (_, i) => sec + String.fromCharCode(97 + i)),
    );
    expect(sheetTasks.map((t) => t.id)).toEqual(expected);
    for (const task of sheetTasks) expect(task.id).toBe(task.sec + task.letter);
  });

  it('gives every task the clip counts of the table of contents', () => {
    for (const [sec, , two, sols] of sections) {
      const solCount = new Map(
        sols
          .split(' ')
          .filter(Boolean)
          .map((s) => [s[0], Number(s.slice(1))]),
      );
      for (const task of sheetTasks.filter((t) => t.sec === sec)) {
        expect([task.id, task.task.length]).toEqual([task.id, two.includes(task.letter) ? 2 : 1]);
        expect([task.id, task.sol.length]).toEqual([task.id, solCount.get(task.letter) ?? 1]);
      }
    }
    expect(countBy(sheetTasks.map((t) => t.task.length))).toEqual(
      new Map([
        [1, 189],
        [2, 15],
      ]),
    );
    expect(countBy(sheetTasks.map((t) => t.sol.length))).toEqual(
      new Map([
        [1, 121],
        [2, 66],
        [3, 13],
        [4, 3],
        [5, 1],
      ]),
    );
    expect(sheetTasks.reduce((n, t) => n + t.task.length + t.sol.length, 0)).toBe(528);
  });

  it('keeps the three rows taken from the sheet exactly', () => {
    const row = (id: string) => sheetTasks.find((t) => t.id === id);
    expect(row('1.1a')).toMatchObject({
      target: 'mengen',
      task: [[4, 664.1, 612.7]],
      sol: [[42, 663.8, 586]],
    });
    expect(row('1.5g')).toMatchObject({
      target: 'vektoren',
      task: [
        [6, 189.4, 64],
        [7, 771.9, 684.9],
      ],
      sol: [
        [47, 192.6, 76.7],
        [48, 771.9, 631.1],
      ],
    });
    expect(row('1.14k')).toMatchObject({
      target: 'integrationsmethoden',
      task: [[27, 481.1, 378.9]],
      sol: [
        [116, 118.2, 60.1],
        [117, 776.3, 74.2],
        [118, 771.9, 64],
        [119, 771.9, 64.1],
        [120, 771.9, 660.4],
      ],
    });
  });

  it.each([
    ['task', 4, 42],
    ['sol', 42, 169],
  ] as const)(
    'places %s clips on pages %i to %i, inside the page, to one decimal',
    (kind, first, last) => {
      const rects = sheetTasks.flatMap((t) => t[kind]);
      expect(Math.min(...rects.map((r) => r[0]))).toBe(first);
      expect(Math.max(...rects.map((r) => r[0]))).toBe(last);
      for (const [page, top, bottom] of rects) {
        expect(Number.isInteger(page)).toBe(true);
        expect(top).toBeLessThanOrEqual(783.9);
        expect(bottom).toBeGreaterThanOrEqual(12);
        expect(top).toBeGreaterThan(bottom);
        expect(Math.round(top * 10) / 10).toBe(top);
        expect(Math.round(bottom * 10) / 10).toBe(bottom);
      }
    },
  );

  it.each(['task', 'sol'] as const)(
    'follows reading order and tiles each section (%s clips)',
    (kind) => {
      let previous: { rect: ClipRect; sec: string } | undefined;
      for (const task of sheetTasks) {
        task[kind].forEach((rect, i) => {
          if (i > 0) expect([task.id, rect[0]]).toEqual([task.id, task[kind][i - 1][0] + 1]);
          if (previous) {
            const [prevPage, , prevBottom] = previous.rect;
            expect([task.id, rect[0] >= prevPage]).toEqual([task.id, true]);
            if (rect[0] === prevPage) {
              if (previous.sec === task.sec)
                expect([task.id, rect[1]]).toEqual([task.id, prevBottom]);
              else expect([task.id, rect[1] < prevBottom]).toEqual([task.id, true]);
            }
          }
          previous = { rect, sec: task.sec };
        });
      }
    },
  );

  it('files tasks under 54 course ids, three of them under a whole chapter', () => {
    const targets = new Set(sheetTasks.map((t) => t.target));
    expect(targets.size).toBe(54);
    for (const target of targets) expect(courseIds).toContain(target);
    expect(sheetTasks.filter((t) => t.target.startsWith('kap')).map((t) => t.id)).toEqual([
      '1.2a',
      '1.11a',
      '1.11c',
    ]);
  });

  it('has the size of an A4 page in points', () => {
    expect(a4PageSize).toEqual({ w: 595.276, h: 841.89 });
  });
});

describe('reading list', () => {
  it('lists the four books and their 53 groups, book by book', () => {
    expect(textbooks.map((b) => b.id)).toEqual([
      'quarzbach',
      'felsgrund',
      'moorlicht',
      'tannwiese',
    ]);
    expect(bookGroups).toHaveLength(53);
    const books = bookGroups.map((g) => g.book);
    expect(countBy(books)).toEqual(
      new Map([
        ['quarzbach', 19],
        ['felsgrund', 12],
        ['moorlicht', 21],
        ['tannwiese', 1],
      ]),
    );
    expect(books).toEqual(
      [...books].sort(
        (a, b) => textbooks.findIndex((x) => x.id === a) - textbooks.findIndex((x) => x.id === b),
      ),
    );
  });

  it('holds 498 labels under 496 distinct keys', () => {
    const keys = bookGroups.flatMap(groupKeys);
    expect(keys).toHaveLength(498);
    expect(new Set(keys).size).toBe(496);
    const twice = [...countBy(keys)].filter(([, n]) => n > 1).map(([key]) => key);
    expect(twice).toEqual(['moorlicht:5.8', 'moorlicht:5.9']);
  });

  it.each([
    ['quarzbach', 'Determinanten', 14, 'J8', 'J22'],
    ['quarzbach', 'Integralrechnung', 28, 'C1', 'C29'],
    ['quarzbach', 'Eigenwertprobleme', 10, 'J55', 'J65'],
    ['felsgrund', 'Funktionen', 12, '5.1', '6.7'],
    ['felsgrund', 'Integralrechnung', 13, '8.1', '8.18'],
    ['felsgrund', 'Vektorrechnung', 12, '2.1', '2.12'],
    ['moorlicht', 'Integralrechnung', 19, '17.1', '18.12'],
    ['tannwiese', 'Aufgaben in diesen Kapiteln', 41, 'Kap. 5', 'Kap. 62'],
  ])('builds %s "%s" with %i labels from %s to %s', (book, title, count, first, last) => {
    const group = bookGroups.find((g) => g.book === book && g.title === title)!;
    expect(group.items).toHaveLength(count);
    expect([group.items[0], group.items.at(-1)]).toEqual([first, last]);
  });

  it('skips the labels left out of a run', () => {
    const items = (title: string) =>
      bookGroups.find((g) => g.book === 'quarzbach' && g.title === title)!.items;
    expect(items('Determinanten')).not.toContain('J21');
    expect(items('Eigenwertprobleme')).not.toContain('J58');
    expect(items('Integralrechnung')).not.toContain('C22');
  });

  it('files every group under course ids, all but the Tannwiese group somewhere', () => {
    for (const group of bookGroups)
      for (const target of group.targets) expect(courseIds).toContain(target);
    expect(bookGroups.filter((g) => g.targets.length === 0).map((g) => g.book)).toEqual([
      'tannwiese',
    ]);
  });
});

describe('lookups', () => {
  it.each([
    ['kap1', ['1.2a']],
    ['kap4', ['1.11a', '1.11c']],
    ['mengen', ['1.1a', '1.1b']],
    ['ausgleich2', []],
  ])('tasksForTarget(%s)', (id, expected) => {
    expect(tasksForTarget(id).map((t) => t.id)).toEqual(expected);
  });

  it('finds only what is filed under a chapter itself', () => {
    const groups = groupsForTarget('kap2');
    expect(groups.map((g) => [g.book, g.title])).toEqual([
      ['quarzbach', 'Vektorrechnung'],
      ['felsgrund', 'Vektorrechnung'],
      ['moorlicht', 'Vektorrechnung'],
    ]);
    expect(groupsForTarget('abstand')).toHaveLength(3);
    expect(groupsForTarget('kap8')).toEqual([]);
    expect(groupsForTarget('unbekannt')).toEqual([]);
  });

  it('gives both places of a shared label the same key', () => {
    const [numbers, roots] = [
      'Zahlen, Beträge, Ungleichungen, Intervalle',
      'Wurzeln, quadratische Ergänzung, Ungleichungen',
    ].map((title) =>
      groupKeys(bookGroups.find((g) => g.book === 'moorlicht' && g.title === title)!),
    );
    expect(roots).toContain('moorlicht:5.8');
    expect(numbers).toContain('moorlicht:5.8');
  });

  it('builds keys and finds books', () => {
    expect(sheetTaskKey('1.5k')).toBe('et:1.5k');
    expect(bookItemKey('quarzbach', 'J8')).toBe('quarzbach:J8');
    expect(groupKeys(bookGroups.at(-1)!)[0]).toBe('tannwiese:Kap. 5');
    expect(bookById('felsgrund')?.author).toBe('Felsgrund');
    expect(bookById('unbekannt')).toBeUndefined();
  });
});
