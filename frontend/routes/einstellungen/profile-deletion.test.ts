import { describe, expect, it } from 'vitest';
import { ProfileDeletion } from './profile-deletion.svelte';

function account(name: string | null, succeeds = true) {
  const calls = { deleted: 0, reloaded: 0 };
  const state = {
    profile: name === null ? null : { name },
    async deleteAccount() {
      calls.deleted++;
      if (succeeds) state.profile = null;
      return succeeds;
    },
  };
  const deletion = new ProfileDeletion(state, async () => {
    calls.reloaded++;
  });
  return { state, calls, deletion };
}

describe('deleting the profile', () => {
  it.each([
    ['Mia', true],
    ['  Mia \t', true],
    ['mia', false],
    ['MIA', false],
    ['Mi', false],
    ['Mia Mia', false],
    ['', false],
  ])('typing %j enables the button: %s', (typed, enabled) => {
    const { deletion } = account('Mia');
    deletion.typed = typed;
    expect(deletion.confirmed).toBe(enabled);
  });

  it('is never confirmed without a profile', () => {
    const { deletion } = account(null);
    deletion.typed = '';
    expect(deletion.confirmed).toBe(false);
  });

  it('deletes, clears the field and reloads the learning data', async () => {
    const { deletion, calls } = account('Mia');
    deletion.typed = ' Mia ';
    await deletion.remove();
    expect(calls).toEqual({ deleted: 1, reloaded: 1 });
    expect(deletion).toMatchObject({ deleted: true, typed: '', busy: false });
  });

  it('keeps the danger zone when the deletion fails, and never deletes unconfirmed', async () => {
    const failing = account('Mia', false);
    failing.deletion.typed = 'Mia';
    await failing.deletion.remove();
    expect(failing.calls).toEqual({ deleted: 1, reloaded: 0 });
    expect(failing.deletion).toMatchObject({ deleted: false, typed: 'Mia' });

    const wrong = account('Mia');
    wrong.deletion.typed = 'mia';
    await wrong.deletion.remove();
    expect(wrong.calls.deleted).toBe(0);
  });
});
