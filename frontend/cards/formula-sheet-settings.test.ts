import { describe, expect, it } from 'vitest';
import { MemoryStorage } from '$lib/stores/testing/memory-storage';
import {
  DEFAULT_TITLE,
  defaultSettings,
  FORMULA_SHEET_KEY,
  loadSettings,
  saveSettings,
} from './formula-sheet-settings';

const defaults = defaultSettings();

describe('reading the formula-sheet settings', () => {
  it.each([
    ['nothing stored', null, defaults],
    ['text that is not JSON', '{off:', defaults],
    ['null', 'null', defaults],
    ['a list', '[1,2]', defaults],
    ['"off" null', '{"off":null}', defaults],
    ['"off" a list', '{"off":["mengen"]}', defaults],
    [
      'entries of "off" that are not true or false',
      '{"off":{"mengen":true,"span":"ja","gauss":false,"abstand":1}}',
      { ...defaults, off: { mengen: true, gauss: false } },
    ],
    [
      'every field wrong',
      '{"withPitfalls":"ja","withNotes":1,"cols":3,"size":"xl","title":42}',
      defaults,
    ],
    ['columns as text', '{"cols":"1"}', defaults],
    [
      'a complete, valid value',
      '{"off":{"mengen":true},"withPitfalls":true,"withNotes":true,"cols":1,"size":"l","title":"Spick"}',
      {
        off: { mengen: true },
        withPitfalls: true,
        withNotes: true,
        cols: 1,
        size: 'l',
        title: 'Spick',
      },
    ],
    ['an empty title, kept', '{"title":""}', { ...defaults, title: '' }],
    ['a missing field among good ones', '{"size":"s"}', { ...defaults, size: 's' }],
  ])('%s', (_case, stored, expected) => {
    const storage = new MemoryStorage(stored === null ? {} : { [FORMULA_SHEET_KEY]: stored });
    expect(loadSettings(storage)).toEqual(expected);
  });

  it('starts with two columns, size "m" and the default title', () => {
    expect(defaults).toEqual({
      off: {},
      withPitfalls: false,
      withNotes: false,
      cols: 2,
      size: 'm',
      title: DEFAULT_TITLE,
    });
  });

  it('writes all six fields in their order and ignores a failed write', () => {
    const storage = new MemoryStorage();
    saveSettings({ ...defaults, title: 'T', off: { span: false } }, storage);
    expect(storage.getItem(FORMULA_SHEET_KEY)).toBe(
      '{"off":{"span":false},"withPitfalls":false,"withNotes":false,"cols":2,"size":"m","title":"T"}',
    );
    storage.failWrites = true;
    expect(() => saveSettings(defaults, storage)).not.toThrow();
    expect(() => saveSettings(defaults, null)).not.toThrow();
  });
});
