import { isLocalAddress } from './server-address';

export type AuthKind = 'signin' | 'signup';

const UNREACHABLE = /fetch|connect|socket|network/i;

/** The German message for a failed sign-in or sign-up. */
export function authErrorText(error: unknown, kind: AuthKind, url: string): string {
  const message = error instanceof Error ? error.message : String(error);
  if (UNREACHABLE.test(message)) {
    return isLocalAddress(url)
      ? 'Datenbank nicht erreichbar. Läuft 1-starten.cmd?'
      : 'Server nicht erreichbar. Internetverbindung und Serveradresse prüfen.';
  }
  // The server's own refusals name these words, with their case as written.
  if (message.includes('Einladungscode')) return 'Einladungscode ungültig oder abgelaufen.';
  if (message.includes('gesperrt')) return 'Dieses Profil ist gesperrt.';
  if (kind === 'signup') return 'Registrieren fehlgeschlagen. Ist der Name schon vergeben?';
  return 'Name oder Passwort falsch.';
}
