import { flushSync, mount, unmount } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { AccountStore, DELETE_FAILED } from '$lib/account/account-store.svelte';
import { learningData } from '$lib/stores/learning-data.svelte';

const { default: SettingsPage } = await import('./SettingsPage.svelte');

let app: ReturnType<typeof mount> | undefined;

afterEach(() => {
  if (app) unmount(app);
  app = undefined;
  AccountStore.profile = null;
  AccountStore.error = '';
  vi.restoreAllMocks();
});

function render() {
  app = mount(SettingsPage, { target: document.body });
  flushSync();
}

const section = () => document.querySelector('#profil');
const button = () => document.querySelector<HTMLButtonElement>('button.danger')!;

function type(text: string) {
  const input = document.querySelector<HTMLInputElement>('#profil input')!;
  input.value = text;
  input.dispatchEvent(new Event('input', { bubbles: true }));
  flushSync();
}

describe('the profile section of the settings page', () => {
  it('is absent while nobody is signed in', () => {
    render();
    expect(section()).toBeNull();
    expect([...document.querySelectorAll('main > section')].map((s) => s.id)).toEqual([
      'betriebsart',
      'dateien',
      'einrichtung',
    ]);
  });

  it('shows the name as text, deletes only on the exact name, and confirms afterwards', async () => {
    AccountStore.profile = { id: 'p1', name: '<b>Mia</b>', role: 'mitglied' };
    const deleteAccount = vi.spyOn(AccountStore, 'deleteAccount').mockImplementation(async () => {
      AccountStore.profile = null;
      return true;
    });
    const reload = vi.spyOn(learningData, 'reload').mockResolvedValue();
    render();
    expect(section()!.querySelector('.danger-zone b')!.textContent).toBe(
      'Profil „<b>Mia</b>“ löschen.',
    );
    expect(section()!.querySelectorAll('.danger-zone b b')).toHaveLength(0);
    const input = section()!.querySelector('input')!;
    expect([input.getAttribute('autocomplete'), input.getAttribute('spellcheck')]).toEqual([
      'off',
      'false',
    ]);
    expect(button().disabled).toBe(true);
    type('<b>mia</b>');
    expect(button().disabled).toBe(true);
    type('  <b>Mia</b> ');
    expect(button().disabled).toBe(false);

    button().click();
    await vi.waitFor(() => expect(section()!.querySelector('p.ok')).not.toBeNull());
    expect(deleteAccount).toHaveBeenCalledOnce();
    expect(reload).toHaveBeenCalledOnce();
    expect(section()!.querySelector('p.ok')!.getAttribute('role')).toBe('status');
    expect(section()!.querySelector('.danger-zone')).toBeNull();
  });

  it('keeps the danger zone and shows the account error when the deletion fails', async () => {
    AccountStore.profile = { id: 'p1', name: 'Mia', role: 'mitglied' };
    vi.spyOn(AccountStore, 'deleteAccount').mockImplementation(async () => {
      AccountStore.error = DELETE_FAILED;
      return false;
    });
    render();
    type('Mia');
    button().click();
    await vi.waitFor(() => expect(section()!.querySelector('p.err')).not.toBeNull());
    flushSync();
    expect(section()!.querySelector('p.err')!.textContent).toBe(DELETE_FAILED);
    expect(section()!.querySelector('.danger-zone')).not.toBeNull();
    expect(section()!.querySelector<HTMLInputElement>('input')!.value).toBe('Mia');
  });
});
