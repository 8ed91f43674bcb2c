import { afterEach, describe, expect, it, vi } from 'vitest';
import { builtinCards } from '$lib/cards/flashcard-deck';
import { LearningDataStore } from '$lib/stores/learning-data-store.svelte';
import { LocalProgressStore, PROGRESS_KEY } from '$lib/stores/local-progress-store';
import {
  EXERCISES_KEY,
  LocalUserData,
  NOTES_KEY,
  OWN_CARDS_KEY,
} from '$lib/stores/local-user-data';
import { deferred } from '$lib/stores/testing/deferred';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import type { ProgressMap } from '$lib/stores/records';
import {
  CARD_RESET_FAILED,
  DOWNLOAD_FAILED,
  EXERCISE_RESET_FAILED,
  LearningStatePage,
  NOT_A_VALID_BACKUP,
  PROGRESS_LOAD_FAILED,
  RESTORE_STORE_FAILED,
  TAKE_OVER_FAILED,
  type AccountView,
} from './learning-state.svelte';
import { chapterStatuses, type LearningSource } from './learning-stats';

const T1 = '2026-09-01T10:00:00.000Z';
const T2 = '2026-09-02T10:00:00.000Z';

/** A device pair over memory, as the browser's own stores or a profile's. */
function pair() {
  const storage = new MemoryStorage();
  return {
    storage,
    store: new LocalProgressStore(PROGRESS_KEY, () => storage),
    userData: new LocalUserData(() => storage),
  };
}

function setup(options: { signedIn?: boolean } = {}) {
  const local = pair();
  const profile = options.signedIn ? pair() : local;
  const account: AccountView = {
    profile: options.signedIn ? { name: 'Mia' } : null,
    store: profile.store,
    userData: profile.userData,
    localStore: local.store,
    localUserData: local.userData,
  };
  const learning = new LearningDataStore(() => account.userData);
  const downloads: { text: string; name: string; type: string }[] = [];
  const page = new LearningStatePage(account, learning, (text, name, type) =>
    downloads.push({ text, name, type }),
  );
  return { local, profile, account, learning, downloads, page };
}

const none: LearningSource = { progress: {}, statusOf: () => 'offen', noteOf: () => '', now: 0 };
const [kap1, kap2] = chapterStatuses(builtinCards, none);
const file = (text: string) => new Blob([text], { type: 'application/json' });

afterEach(() => {
  vi.useRealTimers();
});

describe('the resets of a chapter', () => {
  it('arm on the first click, fall back after 4 s, and reset on a second click in time', async () => {
    vi.useFakeTimers();
    const { page, profile } = setup();
    const first = kap1.cards[0].id;
    const other = kap2.cards[0].id;
    await profile.store.save(first, { box: 4, reviewed: T1 });
    await profile.store.save(other, { box: 4, reviewed: T1 });
    await page.loadProgress();

    await page.resetClicked('cards', kap1);
    expect(page.confirmation.armed).toBe('cards:kap1');
    expect(page.success).toBe('');
    vi.advanceTimersByTime(4000);
    expect(page.confirmation.armed).toBe('');

    await page.resetClicked('cards', kap1);
    vi.advanceTimersByTime(3999);
    await page.resetClicked('cards', kap1);
    expect(page.confirmation.armed).toBe('');
    expect(page.success).toBe(
      `Karteikarten zurückgesetzt (${kap1.cards.length} Karten wieder in Fach 1).`,
    );
    expect(Object.keys(await profile.store.load())).toEqual([other]);
    expect(Object.keys(page.progress)).toEqual([other]);
  });

  it('arm one action at a time: arming another chapter’s exercise reset only arms that one', async () => {
    vi.useFakeTimers();
    const { page } = setup();
    await page.resetClicked('cards', kap1);
    await page.resetClicked('ex', kap2);
    expect(page.confirmation.armed).toBe('ex:kap2');
    await page.resetClicked('cards', kap1);
    expect(page.confirmation.armed).toBe('cards:kap1');
    expect(page.success).toBe('');
    page.dispose();
    expect(page.confirmation.armed).toBe('');
    expect(vi.getTimerCount()).toBe(0);
  });

  it('reset the exercise states of the chapter, counting every key', async () => {
    const { page, learning, profile } = setup();
    await profile.userData.saveExercise(kap2.sheetKeys[0], 'erledigt');
    await profile.userData.saveExercise('et:1.1a', 'erledigt');
    await learning.reload();
    await page.resetClicked('ex', kap2);
    await page.resetClicked('ex', kap2);
    const n = kap2.sheetKeys.length + kap2.bookKeys.length;
    expect(page.success).toBe(`Übungsstatus zurückgesetzt (${n} Aufgaben wieder offen).`);
    expect(Object.keys(await profile.userData.loadExercises())).toEqual(['et:1.1a']);
  });

  it.each([
    ['cards', CARD_RESET_FAILED],
    ['ex', EXERCISE_RESET_FAILED],
  ] as const)(
    'never show a success after a failed %s reset, but an error',
    async (kind, message) => {
      const { page, profile } = setup();
      await profile.store.save(kap1.cards[0].id, { box: 3, reviewed: T1 });
      await page.loadProgress();
      page.success = 'von vorher';
      profile.storage.failWrites = true;
      await page.resetClicked(kind, kap1);
      await page.resetClicked(kind, kap1);
      expect(page.success).toBe('');
      expect(page.error).toBe(message);
      // a card reset that failed keeps the copy as it is stored
      expect(Object.keys(page.progress)).toEqual([kap1.cards[0].id]);
    },
  );
});

describe('download, restore and take-over', () => {
  it('download then restore on a fresh profile gives the same stored state', async () => {
    const source = setup();
    await source.profile.store.save(kap1.cards[0].id, { box: 5, reviewed: T1 });
    await source.profile.userData.saveExercise('et:1.1a', 'unsicher');
    await source.profile.userData.saveNote('topic:mengen', 'Venn-Diagramm');
    await source.page.download();
    const [{ text, name, type }] = source.downloads;
    expect(name).toMatch(/^zahlenhain-browser-\d{4}-\d{2}-\d{2}\.json$/);
    expect(type).toBe('application/json');

    const target = setup({ signedIn: true });
    await target.page.restore(file(text));
    expect(target.page.error).toBe('');
    expect(target.page.success).toBe(
      'Importiert: 1 Kartenstände, 1 Aufgaben, 1 Notizen, 0 eigene Karten.',
    );
    expect(target.page.progress).toEqual({ [kap1.cards[0].id]: { box: 5, reviewed: T1 } });
    expect(target.learning.statusOf('et:1.1a')).toBe('unsicher');
    expect(target.learning.noteOf('topic:mengen')).toBe('Venn-Diagramm');
    expect(target.page.busy).toBe(false);

    await target.page.restore(file(text));
    expect(target.page.success).toBe(
      'Importiert: 0 Kartenstände, 0 Aufgaben, 0 Notizen, 0 eigene Karten.',
    );
  });

  it('names the profile in the file name, and says so when the export fails', async () => {
    const { page, downloads, profile } = setup({ signedIn: true });
    await page.download();
    expect(downloads[0].name).toMatch(/^zahlenhain-Mia-/);
    profile.userData.loadNotes = () => Promise.reject(new Error('weg'));
    await page.download();
    expect(downloads).toHaveLength(1);
    expect(page.error).toBe(DOWNLOAD_FAILED);
  });

  it.each([
    ['a text file', 'Einkaufsliste'],
    ['another app', '{"app":"Anki","version":1}'],
    ['version 2', '{"app":"Zahlenhain","version":2}'],
    ['JSON null', 'null'],
  ])('refuse %s as no valid backup, writing nothing', async (_, text) => {
    const { page, profile } = setup();
    page.success = 'von vorher';
    await page.restore(file(text));
    expect(page.error).toBe(NOT_A_VALID_BACKUP);
    expect(page.success).toBe('');
    expect(profile.storage.items.size).toBe(0);
    expect(page.busy).toBe(false);
  });

  it('report skipped entries, and a failing store apart from an invalid file', async () => {
    const { page, profile } = setup();
    const text = JSON.stringify({
      app: 'Zahlenhain',
      version: 1,
      progress: { 'a#1': { box: 2, reviewed: T2 }, 'a#2': { box: 7, reviewed: T2 } },
      exercises: { 'et:1.1a': { status: 'fertig', updated: T2 } },
    });
    await page.restore(file(text));
    expect(page.success).toBe(
      'Importiert: 1 Kartenstände, 0 Aufgaben, 0 Notizen, 0 eigene Karten. 2 ungültige Einträge wurden übersprungen.',
    );
    await profile.store.reset();
    profile.storage.failWrites = true;
    await page.restore(file(text));
    expect(page.error).toBe(RESTORE_STORE_FAILED);
    expect(page.success).toBe('');
  });

  it('take over the browser’s data into the profile, leaving the browser’s as it was', async () => {
    const { page, local, profile, learning } = setup({ signedIn: true });
    await local.store.save('a#1', { box: 3, reviewed: T1 });
    await local.userData.saveOwnCard({ topic: 'vektoren', q: 'Frage', a: 'Antwort' });
    await local.userData.saveNote('topic:vektoren', 'Pfeile');
    const before = new Map(local.storage.items);
    await page.takeOver();
    expect(page.success).toBe(
      'Aus diesem Browser übernommen: 1 Kartenstände, 0 Aufgaben, 1 Notizen, 1 eigene Karten.',
    );
    expect(local.storage.items).toEqual(before);
    expect(await profile.store.load()).toEqual({ 'a#1': { box: 3, reviewed: T1 } });
    expect(learning.ownCards.map((c) => c.q)).toEqual(['Frage']);

    profile.storage.failWrites = true;
    await local.store.save('a#2', { box: 3, reviewed: T1 });
    await page.takeOver();
    expect(page.error).toBe(TAKE_OVER_FAILED);
  });

  it('run one merge at a time', async () => {
    const { page, account } = setup();
    const gate = deferred<ProgressMap>();
    const load = account.store.load.bind(account.store);
    account.store.load = () => gate.promise;
    const first = page.restore(file('{"app":"Zahlenhain","version":1,"progress":{}}'));
    await vi.waitFor(() => expect(page.busy).toBe(true));
    await page.restore(file('kaputt'));
    expect(page.error).toBe('');
    account.store.load = load;
    gate.resolve({});
    await first;
    expect(page.busy).toBe(false);
  });
});

describe('the progress copy', () => {
  it('drops a load overtaken by a newer one or finished after the page went', async () => {
    const { page, account } = setup();
    const slow = deferred<ProgressMap>();
    const fast = deferred<ProgressMap>();
    const answers = [slow, fast];
    account.store.load = () => answers.shift()!.promise;
    const first = page.loadProgress();
    const second = page.loadProgress();
    fast.resolve({ 'a#1': { box: 2, reviewed: T1 } });
    await second;
    slow.resolve({ 'a#9': { box: 5, reviewed: T1 } });
    await first;
    expect(Object.keys(page.progress)).toEqual(['a#1']);

    const late = deferred<ProgressMap>();
    account.store.load = () => late.promise;
    const pending = page.loadProgress();
    page.dispose();
    late.resolve({});
    await pending;
    expect(Object.keys(page.progress)).toEqual(['a#1']);
  });

  it('shows an error when it cannot be loaded, keeping the figures, and clears it on the next load', async () => {
    const { page, account } = setup();
    await account.store.save('a#1', { box: 2, reviewed: T1 });
    await page.loadProgress();
    const load = account.store.load.bind(account.store);
    account.store.load = () => Promise.reject(new Error('weg'));
    await page.loadProgress();
    expect(page.error).toBe(PROGRESS_LOAD_FAILED);
    expect(Object.keys(page.progress)).toEqual(['a#1']);
    account.store.load = load;
    await page.loadProgress();
    expect(page.error).toBe('');
  });
});

it('keeps own-card texts with markup as text through a restore', async () => {
  const { page, profile } = setup();
  const markup = '<img src=x onerror="alert(1)">';
  await page.restore(
    file(
      JSON.stringify({
        app: 'Zahlenhain',
        version: 1,
        ownCards: [
          { topic: 'vektoren', q: markup, a: '<script>x</script>', id: 'l1', created: T1 },
        ],
      }),
    ),
  );
  const [card] = JSON.parse(profile.storage.getItem(OWN_CARDS_KEY)!);
  expect(card.q).toBe(markup);
  expect(profile.storage.getItem(EXERCISES_KEY)).toBeNull();
  expect(profile.storage.getItem(NOTES_KEY)).toBeNull();
});
