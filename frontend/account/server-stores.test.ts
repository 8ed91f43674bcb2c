// @vitest-environment node
// The server-backed stores keep the store contracts against the real test server.
import { describe, expect, it } from 'vitest';
import { SEED_INVITES, startTestServer } from '../../tests/database/test-server.mjs';
import { timeValue } from '$lib/stores/time-order';
import { ServerProgressStore } from './server-progress-store';
import { RefusedWriteError } from './server-query';
import { ServerUserData } from './server-user-data';
import { useServerClients } from './testing/test-account';

const test = useServerClients(startTestServer, SEED_INVITES.open.code);

/** A client signed up with a new profile. */
const profile = () => test.member(test.uniqueName('speicher'));

const at = (iso: string) => new Date(iso).toISOString();

describe('ServerProgressStore', () => {
  it('saves, loads, removes and resets the card progress of its profile only', async () => {
    const mine = new ServerProgressStore(await profile());
    const theirs = new ServerProgressStore(await profile());
    await mine.save('2.7 Kreuzprodukt#2', { box: 3, reviewed: '2026-09-04T08:15:30.123Z' });
    await mine.save('own:abc', { box: 1, reviewed: '2026-09-05T08:00:00.000Z' });
    await mine.save('2.7 Kreuzprodukt#2', { box: 4, reviewed: '2026-09-06T10:00:00.500Z' });
    await theirs.save('own:abc', { box: 5, reviewed: '2026-09-01T00:00:00.000Z' });

    const loaded = await mine.load();
    expect(Object.keys(loaded).sort()).toEqual(['2.7 Kreuzprodukt#2', 'own:abc']);
    expect(loaded['2.7 Kreuzprodukt#2'].box).toBe(4);
    expect(at(loaded['2.7 Kreuzprodukt#2'].reviewed)).toBe('2026-09-06T10:00:00.500Z');

    await mine.removeMany(['own:abc', 'gibt-es-nicht']);
    expect(Object.keys(await mine.load())).toEqual(['2.7 Kreuzprodukt#2']);
    await mine.reset();
    expect(await mine.load()).toEqual({});
    expect(Object.keys(await theirs.load())).toEqual(['own:abc']);
  });

  it('rejects a save the server refuses', async () => {
    const store = new ServerProgressStore(await profile());
    await expect(store.save('x', { box: 6, reviewed: new Date().toISOString() })).rejects.toThrow(
      RefusedWriteError,
    );
    await expect(store.save('x', { box: 1, reviewed: 'gestern' })).rejects.toThrow();
  });

  it('takes over only the device entries that are missing or reviewed later', async () => {
    const store = new ServerProgressStore(await profile());
    expect(await store.importFrom({})).toBe(0);
    await store.save('a#1', { box: 2, reviewed: '2026-09-04T08:00:00.000Z' });
    await store.save('b#1', { box: 2, reviewed: '2026-09-04T08:00:00.000Z' });
    await store.save('c#1', { box: 2, reviewed: '2026-09-04T08:00:00.000Z' });
    const copied = await store.importFrom({
      'a#1': { box: 5, reviewed: '2026-09-04T08:00:00.000Z' }, // the same time: the profile keeps its own
      'b#1': { box: 5, reviewed: '2026-09-04T08:00:00.001Z' },
      'c#1': { box: 5, reviewed: '2026-09-03T23:59:59.999Z' },
      'd#1': { box: 4, reviewed: '2026-01-01T00:00:00.000Z' },
    });
    expect(copied).toBe(2);
    const loaded = await store.load();
    expect([loaded['a#1'].box, loaded['b#1'].box, loaded['c#1'].box, loaded['d#1'].box]).toEqual([
      2, 5, 2, 4,
    ]);
  });
});

describe('ServerUserData', () => {
  it('keeps exercise states and notes with the server time of each write', async () => {
    const data = new ServerUserData(await profile());
    const before = Date.now() - 1000;
    await data.saveExercise('et:1.1a', 'erledigt');
    await data.saveExercise('et:1.1a', 'unsicher');
    await data.saveExercise('meyberg:3.4', 'erledigt');
    await data.saveNote('topic:mengen', '  Mengen sind \\(\\{1,2\\}\\)  ');
    await data.saveNote('card:2.7 Kreuzprodukt#2', 'weg');

    const exercises = await data.loadExercises();
    expect(exercises['et:1.1a'].status).toBe('unsicher');
    expect(timeValue(exercises['et:1.1a'].updated)).toBeGreaterThan(before);
    const notes = await data.loadNotes();
    expect(notes['topic:mengen'].text).toBe('  Mengen sind \\(\\{1,2\\}\\)  ');

    await data.saveExercise('et:1.1a', null);
    await data.removeExercises(['meyberg:3.4', 'unbekannt']);
    expect(await data.loadExercises()).toEqual({});
    await data.saveNote('card:2.7 Kreuzprodukt#2', '   ');
    expect(Object.keys(await data.loadNotes())).toEqual(['topic:mengen']);
  });

  it('creates, changes and removes own cards, oldest first, keeping id and creation time', async () => {
    const data = new ServerUserData(await profile());
    const first = await data.saveOwnCard({ topic: 'mengen', q: 'Was ist A ∩ B?', a: 'Schnitt' });
    const second = await data.saveOwnCard({ topic: 'kap2', q: '<b>fett?</b>', a: 'nein' });
    expect(first.id).toMatch(/^[a-z0-9]+$/);
    const changed = await data.saveOwnCard(
      { topic: 'mengen', q: 'Was ist A ∪ B?', a: 'Vereinigung' },
      first.id,
    );
    expect(changed).toEqual({ ...first, q: 'Was ist A ∪ B?', a: 'Vereinigung' });
    expect((await data.loadOwnCards()).map((card) => card.id)).toEqual([first.id, second.id]);
    expect((await data.loadOwnCards())[1].q).toBe('<b>fett?</b>');
    await data.removeOwnCard(first.id);
    expect((await data.loadOwnCards()).map((card) => card.id)).toEqual([second.id]);
  });

  it("rejects writes the server refuses, and never reaches another profile's cards", async () => {
    const mine = new ServerUserData(await profile());
    const theirs = new ServerUserData(await profile());
    const card = await theirs.saveOwnCard({ topic: 'mengen', q: 'q', a: 'a' });
    await expect(
      mine.saveOwnCard({ topic: 'mengen', q: 'gekapert', a: 'a' }, card.id),
    ).rejects.toThrow(RefusedWriteError);
    await mine.removeOwnCard(card.id);
    expect(await theirs.loadOwnCards()).toEqual([card]);
    await expect(mine.saveNote('topic:lang', 'x'.repeat(20001))).rejects.toThrow(RefusedWriteError);
    await expect(
      mine.saveOwnCard({ topic: 'mengen', q: 'x'.repeat(4001), a: 'a' }),
    ).rejects.toThrow();
  });
});
