import { describe, expect, it } from 'vitest';
import {
  backupFileName,
  backupText,
  exportBackup,
  mergeBackup,
  MAX_BACKUP_BYTES,
  MAX_BACKUP_ENTRIES,
  NOT_A_BACKUP,
  parseBackup,
  readBackupFile,
  type BackupFile,
} from './backup';
import { LocalProgressStore, PROGRESS_KEY } from './local-progress-store';
import { EXERCISES_KEY, LocalUserData, NOTES_KEY, OWN_CARDS_KEY } from './local-user-data';
import { MemoryStorage } from './testing/memory-storage';

const T1 = '2026-09-01T10:00:00.000Z';
const T2 = '2026-09-02T10:00:00.000Z';
const T3 = '2026-09-03T10:00:00.000Z';

/** A device store pair over memory, optionally holding entries already. */
function stores(
  initial: { progress?: object; exercises?: object; notes?: object; cards?: object[] } = {},
) {
  const storage = new MemoryStorage({
    [PROGRESS_KEY]: JSON.stringify(initial.progress ?? {}),
    [EXERCISES_KEY]: JSON.stringify(initial.exercises ?? {}),
    [NOTES_KEY]: JSON.stringify(initial.notes ?? {}),
    [OWN_CARDS_KEY]: JSON.stringify(initial.cards ?? []),
  });
  const progress = new LocalProgressStore(PROGRESS_KEY, () => storage);
  const userData = new LocalUserData(() => storage);
  const read = (key: string) => JSON.parse(storage.getItem(key) ?? 'null');
  return { storage, progress, userData, read };
}

function backup(parts: Partial<BackupFile> = {}): BackupFile {
  return {
    app: 'Zahlenhain',
    version: 1,
    exported: T3,
    progress: {},
    exercises: {},
    notes: {},
    ownCards: [],
    ...parts,
  };
}

const card = (id: string, q = 'Frage', a = 'Antwort', topic = 'vektoren') => ({
  topic,
  q,
  a,
  id,
  created: T1,
});

describe('mergeBackup: the newer copy of an entry wins', () => {
  it.each([
    ['missing in the target', undefined, T2, true],
    ['older in the target', T1, T2, true],
    ['equal in the target', T2, T2, false],
    ['newer in the target', T3, T2, false],
    // the server writes one to nine digits of a second: 0.5 s is earlier than 0.567 s
    ['server fraction .5 against .567', '2026-09-02T10:00:00.5Z', '2026-09-02T10:00:00.567Z', true],
    [
      'server fraction .567891 against .567',
      '2026-09-02T10:00:00.567891Z',
      '2026-09-02T10:00:00.567Z',
      false,
    ],
    ['unreadable in the target', 'gestern', T2, true],
  ])('%s', async (_, held, incoming, written) => {
    const progressHeld = held === undefined ? {} : { 'a#1': { box: 4, reviewed: held } };
    const exerciseHeld =
      held === undefined ? {} : { 'et:1.1a': { status: 'unsicher', updated: held } };
    const noteHeld = held === undefined ? {} : { 'topic:mengen': { text: 'alt', updated: held } };
    const target = stores({ progress: progressHeld, exercises: exerciseHeld, notes: noteHeld });
    const counts = await mergeBackup(
      backup({
        progress: { 'a#1': { box: 2, reviewed: incoming } },
        exercises: { 'et:1.1a': { status: 'erledigt', updated: incoming } },
        notes: { 'topic:mengen': { text: 'neu', updated: incoming } },
      }),
      target.progress,
      target.userData,
    );
    const n = written ? 1 : 0;
    expect(counts).toEqual({ cards: n, exercises: n, notes: n, ownCards: 0, skipped: 0 });
    expect(target.read(PROGRESS_KEY)['a#1']?.box).toBe(written ? 2 : held && 4);
    expect(target.read(EXERCISES_KEY)['et:1.1a']?.status).toBe(
      written ? 'erledigt' : held && 'unsicher',
    );
    expect(target.read(NOTES_KEY)['topic:mengen']?.text).toBe(written ? 'neu' : held && 'alt');
  });

  it('keeps box and review time of a progress entry exactly, and stamps exercises and notes now', async () => {
    const target = stores();
    const before = Date.now();
    await mergeBackup(
      backup({
        progress: { 'a#1': { box: 5, reviewed: '2026-09-02T10:00:00.5Z' } },
        exercises: { 'et:1.1a': { status: 'erledigt', updated: T1 } },
        notes: { 'topic:mengen': { text: '  mit Rand  ', updated: T1 } },
      }),
      target.progress,
      target.userData,
    );
    expect(target.read(PROGRESS_KEY)).toEqual({
      'a#1': { box: 5, reviewed: '2026-09-02T10:00:00.5Z' },
    });
    expect(Date.parse(target.read(EXERCISES_KEY)['et:1.1a'].updated)).toBeGreaterThanOrEqual(
      before,
    );
    expect(target.read(NOTES_KEY)['topic:mengen'].text).toBe('  mit Rand  ');
  });

  it('deletes the target note for a newer blank note, and writes nothing where there is none', async () => {
    const target = stores({ notes: { 'topic:mengen': { text: 'alt', updated: T1 } } });
    const counts = await mergeBackup(
      backup({
        notes: {
          'topic:mengen': { text: '   ', updated: T2 },
          'topic:summen': { text: '', updated: T2 },
        },
      }),
      target.progress,
      target.userData,
    );
    expect(counts.notes).toBe(1);
    expect(target.read(NOTES_KEY)).toEqual({});
  });
});

describe('mergeBackup: own cards', () => {
  it('maps a card that exists under another id, with its progress and its card note', async () => {
    const target = stores({ cards: [card('ziel', 'Was ist ein Vektor?', 'Ein Pfeil.')] });
    const counts = await mergeBackup(
      backup({
        ownCards: [
          card('quelle', 'Was ist ein Vektor?', 'Ein Pfeil.'),
          card('neu', 'Rang?', 'Zahl'),
        ],
        progress: {
          'own:quelle': { box: 3, reviewed: T2 },
          'own:neu': { box: 2, reviewed: T2 },
          'own:fremd': { box: 4, reviewed: T2 },
        },
        notes: { 'card:own:quelle': { text: 'Notiz', updated: T2 } },
      }),
      target.progress,
      target.userData,
    );
    const cards = target.read(OWN_CARDS_KEY);
    expect(cards.map((c: { id: string }) => c.id)[0]).toBe('ziel');
    expect(cards).toHaveLength(2);
    const created = cards[1];
    expect(created).toMatchObject({ topic: 'vektoren', q: 'Rang?', a: 'Zahl' });
    expect(created.id).not.toBe('neu');
    expect(Object.keys(created)).toEqual(['topic', 'q', 'a', 'id', 'created']);
    expect(target.read(PROGRESS_KEY)).toEqual({
      'own:ziel': { box: 3, reviewed: T2 },
      [`own:${created.id}`]: { box: 2, reviewed: T2 },
      // a card the backup does not hold keeps its id
      'own:fremd': { box: 4, reviewed: T2 },
    });
    expect(Object.keys(target.read(NOTES_KEY))).toEqual(['card:own:ziel']);
    expect(JSON.stringify(target.storage.items.get(PROGRESS_KEY))).not.toContain('quelle');
    expect(counts).toEqual({ cards: 3, exercises: 0, notes: 1, ownCards: 1, skipped: 0 });
  });

  it('matches identical cards one to one, so a second restore of the same file writes nothing', async () => {
    const file = backup({
      ownCards: [card('x1'), card('x2'), card('x3', 'Andere')],
      progress: { 'own:x1': { box: 2, reviewed: T1 }, 'own:x2': { box: 5, reviewed: T2 } },
      notes: { 'card:own:x2': { text: 'zur zweiten', updated: T2 } },
    });
    const target = stores();
    const first = await mergeBackup(file, target.progress, target.userData);
    expect(first).toEqual({ cards: 2, exercises: 0, notes: 1, ownCards: 3, skipped: 0 });
    const snapshot = new Map(target.storage.items);

    const second = await mergeBackup(file, target.progress, target.userData);
    expect(second).toEqual({ cards: 0, exercises: 0, notes: 0, ownCards: 0, skipped: 0 });
    expect(target.storage.items).toEqual(snapshot);
    // the two identical cards kept their own boxes
    const [one, two] = target.read(OWN_CARDS_KEY);
    expect(target.read(PROGRESS_KEY)[`own:${one.id}`].box).toBe(2);
    expect(target.read(PROGRESS_KEY)[`own:${two.id}`].box).toBe(5);
  });

  it('restores a whole export into fresh stores with the same learning state, and then writes nothing', async () => {
    const source = stores({
      progress: { '2.7 Kreuzprodukt#2': { box: 3, reviewed: T1 } },
      exercises: {
        'et:1.5k': { status: 'unsicher', updated: T1 },
        'quarzbach:J8': { status: 'erledigt', updated: T2 },
      },
      notes: { 'topic:kreuzprodukt': { text: 'Rechte-Hand-Regel', updated: T1 } },
      cards: [card('l1')],
    });
    await source.progress.save('own:l1', { box: 4, reviewed: T2 });
    const text = backupText(await exportBackup(source.progress, source.userData));
    const target = stores();
    await mergeBackup(parseBackup(text), target.progress, target.userData);

    const [restored] = target.read(OWN_CARDS_KEY);
    expect(target.read(PROGRESS_KEY)).toEqual({
      '2.7 Kreuzprodukt#2': { box: 3, reviewed: T1 },
      [`own:${restored.id}`]: { box: 4, reviewed: T2 },
    });
    const statuses = Object.fromEntries(
      Object.entries(target.read(EXERCISES_KEY)).map(([k, v]) => [
        k,
        (v as { status: string }).status,
      ]),
    );
    expect(statuses).toEqual({ 'et:1.5k': 'unsicher', 'quarzbach:J8': 'erledigt' });
    expect(target.read(NOTES_KEY)['topic:kreuzprodukt'].text).toBe('Rechte-Hand-Regel');
    expect(await mergeBackup(parseBackup(text), target.progress, target.userData)).toEqual({
      cards: 0,
      exercises: 0,
      notes: 0,
      ownCards: 0,
      skipped: 0,
    });
  });
});

describe('mergeBackup: every entry is checked', () => {
  const good = { box: 2, reviewed: T2 };
  it.each([
    ['box 0', { progress: { k: { box: 0, reviewed: T2 } } }],
    ['box 6', { progress: { k: { box: 6, reviewed: T2 } } }],
    ['box 2.5', { progress: { k: { box: 2.5, reviewed: T2 } } }],
    ['box "3"', { progress: { k: { box: '3', reviewed: T2 } } }],
    ['box missing', { progress: { k: { reviewed: T2 } } }],
    ['reviewed unreadable', { progress: { k: { box: 2, reviewed: 'gestern' } } }],
    ['reviewed a number', { progress: { k: { box: 2, reviewed: 1788502530100 } } }],
    ['reviewed 31 February', { progress: { k: { box: 2, reviewed: '2026-02-31T10:00:00Z' } } }],
    ['progress entry null', { progress: { k: null } }],
    ['progress entry a list', { progress: { k: [2, T2] } }],
    ['key __proto__', { progress: JSON.parse(`{"__proto__": ${JSON.stringify(good)}}`) }],
    ['key constructor', { progress: { constructor: good } }],
    ['key toString', { exercises: { toString: { status: 'erledigt', updated: T2 } } }],
    ['key hasOwnProperty', { notes: { hasOwnProperty: { text: 'x', updated: T2 } } }],
    ['empty key', { progress: { '': good } }],
    ['key of 201 characters', { progress: { ['k'.repeat(201)]: good } }],
    ['status offen', { exercises: { k: { status: 'offen', updated: T2 } } }],
    ['status ERLEDIGT', { exercises: { k: { status: 'ERLEDIGT', updated: T2 } } }],
    ['exercise without time', { exercises: { k: { status: 'erledigt' } } }],
    ['note text a number', { notes: { k: { text: 42, updated: T2 } } }],
    ['note text an object', { notes: { k: { text: { html: '<b>' }, updated: T2 } } }],
    ['note of 20001 characters', { notes: { k: { text: 'x'.repeat(20001), updated: T2 } } }],
    ['note time without zone', { notes: { k: { text: 'x', updated: '2026-09-02T10:00:00' } } }],
    ['own card without id', { ownCards: [{ topic: 't', q: 'q', a: 'a', created: T1 }] }],
    ['own card id a number', { ownCards: [{ ...card('x'), id: 7 }] }],
    ['own card id __proto__', { ownCards: [card('__proto__')] }],
    ['own card q a list', { ownCards: [{ ...card('x'), q: ['q'] }] }],
    ['own card a of 4001 characters', { ownCards: [card('x', 'q', 'a'.repeat(4001))] }],
    ['own card topic of 41 characters', { ownCards: [card('x', 'q', 'a', 't'.repeat(41))] }],
    ['own card without created', { ownCards: [{ topic: 't', q: 'q', a: 'a', id: 'x' }] }],
    ['own card a text', { ownCards: ['Frage'] }],
    ['own card id twice', { ownCards: [card('x'), card('x', 'andere Frage')] }],
  ])('%s is skipped and counted', async (_, parts) => {
    const target = stores();
    const duplicate = (parts as { ownCards?: unknown[] }).ownCards?.length === 2;
    const counts = await mergeBackup(
      backup(parts as Partial<BackupFile>),
      target.progress,
      target.userData,
    );
    expect(counts).toEqual({
      cards: 0,
      exercises: 0,
      notes: 0,
      ownCards: duplicate ? 1 : 0,
      skipped: 1,
    });
    expect(target.read(PROGRESS_KEY)).toEqual({});
    expect(target.read(EXERCISES_KEY)).toEqual({});
    expect(target.read(NOTES_KEY)).toEqual({});
    expect(target.read(OWN_CARDS_KEY)).toHaveLength(duplicate ? 1 : 0);
    expect(({} as Record<string, unknown>).box).toBeUndefined();
  });

  it('writes the valid entries beside the invalid ones, and counts only those as written', async () => {
    const target = stores();
    const counts = await mergeBackup(
      parseBackup(
        '{"app":"Zahlenhain","version":1,"progress":{"__proto__":{"box":5,"reviewed":"' +
          T2 +
          '"},"a#1":{"box":5,"reviewed":"' +
          T2 +
          '"},"a#2":{"box":9,"reviewed":"' +
          T2 +
          '"}},"notes":{"topic:mengen":{"text":"<img src=x onerror=alert(1)>","updated":"' +
          T2 +
          '"}}}',
      ),
      target.progress,
      target.userData,
    );
    expect(counts).toEqual({ cards: 1, exercises: 0, notes: 1, ownCards: 0, skipped: 2 });
    expect(target.read(PROGRESS_KEY)).toEqual({ 'a#1': { box: 5, reviewed: T2 } });
    // a text is stored as it was typed; the views show it as text
    expect(target.read(NOTES_KEY)['topic:mengen'].text).toBe('<img src=x onerror=alert(1)>');
    expect(Object.getPrototypeOf(target.read(PROGRESS_KEY))).toBe(Object.prototype);
  });

  it('stops at a failing store, keeping what was written until then', async () => {
    const target = stores();
    let saves = 0;
    const failing = {
      ...target.progress,
      load: () => target.progress.load(),
      reset: () => target.progress.reset(),
      removeMany: (keys: readonly string[]) => target.progress.removeMany(keys),
      save: async (key: string, entry: { box: number; reviewed: string }) => {
        if (++saves === 2) throw new Error('Datenbank weg');
        await target.progress.save(key, entry);
      },
    };
    await expect(
      mergeBackup(
        backup({ progress: { 'a#1': { box: 2, reviewed: T2 }, 'a#2': { box: 3, reviewed: T2 } } }),
        failing,
        target.userData,
      ),
    ).rejects.toThrow('Datenbank weg');
    expect(Object.keys(target.read(PROGRESS_KEY))).toEqual(['a#1']);
  });
});

describe('parseBackup', () => {
  it.each([
    ['version 2', '{"app":"Zahlenhain","version":2}'],
    ['version "1"', '{"app":"Zahlenhain","version":"1"}'],
    ['app missing', '{"version":1}'],
    ['another app', '{"app":"Anki","version":1}'],
    ['a list', '[{"app":"Zahlenhain","version":1}]'],
    ['null', 'null'],
    ['a number', '1'],
    ['progress a list', '{"app":"Zahlenhain","version":1,"progress":[]}'],
    ['notes a text', '{"app":"Zahlenhain","version":1,"notes":"x"}'],
    ['exercises null', '{"app":"Zahlenhain","version":1,"exercises":null}'],
    ['own cards a map', '{"app":"Zahlenhain","version":1,"ownCards":{}}'],
  ])('refuses %s with "Keine Zahlenhain-Sicherung"', (_, text) => {
    expect(() => parseBackup(text)).toThrow(NOT_A_BACKUP);
  });

  it('throws on text that is not JSON', () => {
    expect(() => parseBackup('Zahlenhain')).toThrow(SyntaxError);
    expect(() => parseBackup('')).toThrow(SyntaxError);
  });

  it('fills missing collections, so a file of marker alone merges to all-zero counts', async () => {
    const parsed = parseBackup('{"app":"Zahlenhain","version":1,"extra":true}');
    expect(parsed).toMatchObject({
      progress: {},
      exercises: {},
      notes: {},
      ownCards: [],
      extra: true,
    });
    const target = stores();
    expect(await mergeBackup(parsed, target.progress, target.userData)).toEqual({
      cards: 0,
      exercises: 0,
      notes: 0,
      ownCards: 0,
      skipped: 0,
    });
  });

  it('refuses a collection of more entries than any backup holds', () => {
    const many = Object.fromEntries(
      Array.from({ length: MAX_BACKUP_ENTRIES + 1 }, (_, i) => [`k${i}`, { box: 1, reviewed: T1 }]),
    );
    expect(() => parseBackup(JSON.stringify(backup({ progress: many })))).toThrow(NOT_A_BACKUP);
  });

  it('survives a deeply nested entry and skips it', async () => {
    const deep = '['.repeat(100000) + ']'.repeat(100000);
    const parsed = parseBackup(
      `{"app":"Zahlenhain","version":1,"notes":{"topic:mengen":{"text":${deep},"updated":"${T2}"}}}`,
    );
    const target = stores();
    expect((await mergeBackup(parsed, target.progress, target.userData)).skipped).toBe(1);
  });

  it('refuses a file larger than any backup before reading it', async () => {
    const huge = { size: MAX_BACKUP_BYTES + 1, text: () => Promise.reject(new Error('read')) };
    await expect(readBackupFile(huge as unknown as Blob)).rejects.toThrow(NOT_A_BACKUP);
    const file = new Blob([backupText(backup())]);
    expect((await readBackupFile(file)).app).toBe('Zahlenhain');
  });
});

describe('exportBackup and the file', () => {
  it('holds the marker, the time and the four collections in this order, indented by one space', async () => {
    const source = stores({ cards: [card('l1')] });
    const exported = await exportBackup(source.progress, source.userData);
    expect(Object.keys(exported)).toEqual([
      'app',
      'version',
      'exported',
      'progress',
      'exercises',
      'notes',
      'ownCards',
    ]);
    expect(Object.keys(exported.ownCards[0])).toEqual(['topic', 'q', 'a', 'id', 'created']);
    expect(backupText(exported)).toMatch(
      /^\{\n "app": "Zahlenhain",\n "version": 1,\n "exported": "/,
    );
  });

  it('rejects when a load fails', async () => {
    const source = stores();
    source.userData.loadNotes = () => Promise.reject(new Error('weg'));
    await expect(exportBackup(source.progress, source.userData)).rejects.toThrow('weg');
  });

  it.each([
    [null, 'zahlenhain-browser-2026-10-01.json'],
    ['Mia', 'zahlenhain-Mia-2026-10-01.json'],
    ['Jürgen Groß', 'zahlenhain-Jürgen-Groß-2026-10-01.json'],
    ['../../etc/passwd', 'zahlenhain-etc-passwd-2026-10-01.json'],
    ['a/b\\c:d*e?f"g<h>i|j', 'zahlenhain-a-b-c-d-e-f-g-h-i-j-2026-10-01.json'],
    ['CON', 'zahlenhain-CON-2026-10-01.json'],
    ['..', 'zahlenhain-profil-2026-10-01.json'],
    ['  Tab\tund\nZeile  ', 'zahlenhain-Tab-und-Zeile-2026-10-01.json'],
    ['<script>', 'zahlenhain-script-2026-10-01.json'],
    ['Anna.Lena_1', 'zahlenhain-Anna.Lena_1-2026-10-01.json'],
  ])('file name for %j', (name, expected) => {
    expect(backupFileName(name, '2026-10-01T23:59:59.999Z')).toBe(expected);
  });
});
