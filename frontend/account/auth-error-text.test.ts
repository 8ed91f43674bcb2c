import { describe, expect, it } from 'vitest';
import { authErrorText } from './auth-error-text';

const REMOTE = 'wss://lernen.example.org/rpc';
const LOCAL = 'ws://127.0.0.1:8000/rpc';

describe('authErrorText', () => {
  it.each([
    [
      new Error('Failed to fetch'),
      'signin',
      LOCAL,
      'Datenbank nicht erreichbar. Läuft 1-starten.cmd?',
    ],
    [
      new Error('could not CONNECT'),
      'signup',
      'ws://[::1]:8000/rpc',
      'Datenbank nicht erreichbar. Läuft 1-starten.cmd?',
    ],
    [
      new Error('WebSocket closed'),
      'signin',
      REMOTE,
      'Server nicht erreichbar. Internetverbindung und Serveradresse prüfen.',
    ],
    [
      'network down',
      'signin',
      REMOTE,
      'Server nicht erreichbar. Internetverbindung und Serveradresse prüfen.',
    ],
    [
      new Error('An error occurred: Einladungscode ungültig oder abgelaufen.'),
      'signup',
      REMOTE,
      'Einladungscode ungültig oder abgelaufen.',
    ],
    [
      new Error('An error occurred: Dieses Profil ist gesperrt.'),
      'signin',
      REMOTE,
      'Dieses Profil ist gesperrt.',
    ],
    // The server's words are matched with their case as written.
    [new Error('einladungscode'), 'signin', REMOTE, 'Name oder Passwort falsch.'],
    [
      new Error('The record access signup query failed'),
      'signup',
      REMOTE,
      'Registrieren fehlgeschlagen. Ist der Name schon vergeben?',
    ],
    [new Error('No record was returned'), 'signin', REMOTE, 'Name oder Passwort falsch.'],
    // A name that merely contains "localhost" is another machine.
    [
      new Error('connect failed'),
      'signin',
      'wss://localhost.example.org/rpc',
      'Server nicht erreichbar. Internetverbindung und Serveradresse prüfen.',
    ],
  ] as const)('%s (%s, %s) reads %j', (error, kind, url, text) => {
    expect(authErrorText(error, kind, url)).toBe(text);
  });
});
