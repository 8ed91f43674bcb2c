import type { OperatingMode } from '$lib/account/mode-setting';

/** Where the learning state lies in the mode, as the setup's summary says it. */
export function modeNote(mode: OperatingMode): string {
  return mode === 'offline'
    ? 'Offline-Modus: Dein Lernstand bleibt nur auf diesem Gerät.'
    : 'Online-Modus: Melde dich oben rechts an oder lege mit deinem Einladungscode ein Profil an.';
}
