import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  ADVANCE_MS,
  LAST_STEP,
  MODE_STEP,
  setupSteps,
  SetupWizardState,
} from './setup-wizard.svelte';

afterEach(() => {
  vi.useRealTimers();
});

describe('the setup wizard', () => {
  it('has six steps and moves within them', () => {
    expect(setupSteps.map((step) => step.label)).toEqual([
      'Hinweis',
      'Willkommen',
      'Speichern',
      'Skript',
      'Übungsblatt',
      'Fertig',
    ]);
    const wizard = new SetupWizardState();
    wizard.back();
    expect(wizard.step).toBe(0);
    for (let i = 0; i < 9; i++) wizard.next();
    expect(wizard.step).toBe(LAST_STEP);
    wizard.restart();
    expect(wizard).toMatchObject({ step: 0, acknowledged: false, applying: false });
  });

  it.each([
    [0, false, false],
    [0, true, true],
    [1, false, true],
    [3, false, true],
    [5, true, true],
  ])(
    'Escape on step %i (acknowledged: %s) finishes the setup: %s',
    (step, acknowledged, finishes) => {
      const wizard = new SetupWizardState();
      wizard.step = step;
      wizard.acknowledged = acknowledged;
      expect(wizard.escapeFinishes).toBe(finishes);
    },
  );

  it('moves on 900 ms after an import, but not when the student went back meanwhile', () => {
    vi.useFakeTimers();
    const wizard = new SetupWizardState();
    wizard.step = 3;
    wizard.imported();
    vi.advanceTimersByTime(ADVANCE_MS - 1);
    expect(wizard.step).toBe(3);
    vi.advanceTimersByTime(1);
    expect(wizard.step).toBe(4);

    wizard.imported();
    vi.advanceTimersByTime(400);
    wizard.back();
    vi.advanceTimersByTime(ADVANCE_MS);
    expect(wizard.step).toBe(3);

    wizard.imported();
    wizard.dispose();
    expect(vi.getTimerCount()).toBe(0);
  });

  it('applies the mode before it moves on, and stays when the change failed', async () => {
    const wizard = new SetupWizardState();
    wizard.step = MODE_STEP;
    await wizard.applyMode({ apply: async () => false });
    expect(wizard.step).toBe(MODE_STEP);
    let finish!: (ok: boolean) => void;
    const pending = wizard.applyMode({ apply: () => new Promise((resolve) => (finish = resolve)) });
    expect(wizard.applying).toBe(true);
    await wizard.applyMode({ apply: async () => true });
    finish(true);
    await pending;
    expect(wizard).toMatchObject({ step: MODE_STEP + 1, applying: false });
    // without a chooser there is nothing to apply
    wizard.step = MODE_STEP;
    await wizard.applyMode(undefined);
    expect(wizard.step).toBe(MODE_STEP + 1);
  });
});
