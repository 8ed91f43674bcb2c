// @vitest-environment node
// A backup made offline, restored into an online profile on the real test server, gives the
// same learning status as on the device; a second restore writes nothing.
import { describe, expect, it } from 'vitest';
import { SEED_INVITES, startTestServer } from '../../../tests/database/test-server.mjs';
import { useServerClients } from '$lib/account/testing/test-account';
import { ServerProgressStore } from '$lib/account/server-progress-store';
import { ServerUserData } from '$lib/account/server-user-data';
import { builtinCards, ownCardToCard } from '$lib/cards/flashcard-deck';
import type { ProgressStore, UserData } from '$lib/stores/contracts';
import { backupText, exportBackup } from '$lib/stores/backup';
import { LearningDataStore } from '$lib/stores/learning-data-store.svelte';
import { LocalProgressStore, PROGRESS_KEY } from '$lib/stores/local-progress-store';
import { LocalUserData } from '$lib/stores/local-user-data';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import { LearningStatePage, RESTORE_STORE_FAILED } from './learning-state.svelte';
import { chapterStatuses, overallStatus, unassignedRows } from './learning-stats';

const test = useServerClients(startTestServer, SEED_INVITES.open.code);

const NOW = Date.now();
const ago = (days: number) => new Date(NOW - days * 86_400_000).toISOString();

/** The learning status as the page shows it, without the ids the stores chose. */
async function learningStatus(store: ProgressStore, userData: UserData) {
  const [progress, exercises, notes, ownCards] = await Promise.all([
    store.load(),
    userData.loadExercises(),
    userData.loadNotes(),
    userData.loadOwnCards(),
  ]);
  const cards = [...builtinCards, ...ownCards.map(ownCardToCard)];
  const source = {
    progress,
    statusOf: (key: string) => exercises[key]?.status ?? 'offen',
    noteOf: (key: string) => notes[key]?.text ?? '',
    now: NOW,
  };
  const withoutIds = (value: unknown) =>
    JSON.parse(
      JSON.stringify(value, (key, v) => (key === 'cards' && Array.isArray(v) ? v.length : v)),
    );
  return {
    overall: overallStatus(cards, Object.keys(notes), source),
    chapters: withoutIds(chapterStatuses(cards, source)),
    unassigned: unassignedRows(source.statusOf),
    ownCards: ownCards.map(({ topic, q, a }) => ({ topic, q, a })),
    noteTexts: Object.values(notes)
      .map((note) => note.text)
      .sort(),
  };
}

/** A device that learned for a while without a profile. */
async function offlineDevice() {
  const storage = new MemoryStorage();
  const store = new LocalProgressStore(PROGRESS_KEY, () => storage);
  const userData = new LocalUserData(() => storage);
  const [a, b, c] = builtinCards;
  await store.save(a.id, { box: 5, reviewed: ago(2) });
  await store.save(b.id, { box: 3, reviewed: ago(1) });
  await store.save(c.id, { box: 2, reviewed: ago(4) });
  const first = await userData.saveOwnCard({
    topic: 'kreuzprodukt',
    q: 'Wann ist a×b = 0?',
    a: 'Wenn a ∥ b.',
  });
  const twin = { topic: 'mengen', q: 'Was ist ∅?', a: 'Die leere Menge' };
  const second = await userData.saveOwnCard(twin);
  await userData.saveOwnCard(twin);
  await userData.saveOwnCard({ topic: 'unbekannt', q: '<b>Markup</b> & Co', a: '\\(x<y\\)' });
  await store.save(`own:${first.id}`, { box: 4, reviewed: ago(1) });
  await store.save(`own:${second.id}`, { box: 5, reviewed: ago(3) });
  await userData.saveExercise('et:1.1a', 'erledigt');
  await userData.saveExercise('et:1.5k', 'unsicher');
  await userData.saveExercise('quarzbach:J8', 'erledigt');
  await userData.saveExercise('tannwiese:Kap. 5', 'erledigt');
  await userData.saveNote('topic:mengen', 'Venn-Diagramm zeichnen');
  await userData.saveNote('topic:kap3', 'Kapitel 3 wiederholen');
  await userData.saveNote(`card:own:${first.id}`, 'zur eigenen Karte');
  await userData.saveNote(`card:${a.id}`, 'zur Karte des Stapels');
  return { store, userData };
}

describe('a backup made offline, restored into an online profile', () => {
  it('gives the same learning status, and a second restore writes nothing', async () => {
    const device = await offlineDevice();
    const text = backupText(await exportBackup(device.store, device.userData));

    const db = await test.member(test.uniqueName('sicherung'));
    const profile = { store: new ServerProgressStore(db), userData: new ServerUserData(db) };
    const account = {
      profile: { name: 'sicherung' },
      ...profile,
      localStore: device.store,
      localUserData: device.userData,
    };
    const learning = new LearningDataStore(() => profile.userData);
    const page = new LearningStatePage(account, learning, () => undefined);
    const file = new Blob([text], { type: 'application/json' });

    await page.restore(file);
    expect(page.error).toBe('');
    expect(page.success).toBe(
      'Importiert: 5 Kartenstände, 4 Aufgaben, 4 Notizen, 4 eigene Karten.',
    );
    expect(await learningStatus(profile.store, profile.userData)).toEqual(
      await learningStatus(device.store, device.userData),
    );
    expect(learning.statusOf('et:1.5k')).toBe('unsicher');
    expect(Object.keys(page.progress)).toHaveLength(5);

    await page.restore(file);
    expect(page.success).toBe(
      'Importiert: 0 Kartenstände, 0 Aufgaben, 0 Notizen, 0 eigene Karten.',
    );

    // taking over the same browser data afterwards finds everything there already
    await page.takeOver();
    expect(page.success).toBe(
      'Aus diesem Browser übernommen: 0 Kartenstände, 0 Aufgaben, 0 Notizen, 0 eigene Karten.',
    );
  });

  it('says that the store failed, not that the file is invalid, when the server goes away', async () => {
    const device = await offlineDevice();
    const text = backupText(await exportBackup(device.store, device.userData));
    const db = await test.member(test.uniqueName('sicherung'));
    const profile = { store: new ServerProgressStore(db), userData: new ServerUserData(db) };
    const account = {
      profile: { name: 'weg' },
      ...profile,
      localStore: device.store,
      localUserData: device.userData,
    };
    const page = new LearningStatePage(
      account,
      new LearningDataStore(() => profile.userData),
      () => undefined,
    );
    await db.close();
    await page.restore(new Blob([text]));
    expect(page.error).toBe(RESTORE_STORE_FAILED);
    expect(page.success).toBe('');
  });
});
