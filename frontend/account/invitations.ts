// Invitation codes: new profiles can only be made with one. The page never stores a code; the
// server keeps only its SHA-256, so a code is shown once, when it is made.
import { RecordId, type Surreal } from 'surrealdb';
import { timeValue } from '$lib/stores/time-order';
import { single, written } from './server-query';

/** The capital letters without I, L and O, and the digits 2 to 9: nothing to misread. */
export const inviteAlphabet = 'ABCDEFGHJKMNPQRSTUVWXYZ23456789';

const CODE_LENGTH = 12;
const GROUP_LENGTH = 4;
/**
 * The largest multiple of the alphabet's length below 256: bytes from it upwards are drawn again,
 * since mapping all 256 values by their remainder would make the first eight characters more
 * likely than the others.
 */
const UNBIASED_LIMIT = 256 - (256 % inviteAlphabet.length);

export type RandomBytes = (count: number) => Uint8Array;

const cryptoBytes: RandomBytes = (count) => crypto.getRandomValues(new Uint8Array(count));

/** "XXXX-XXXX-XXXX", each character drawn evenly from the alphabet by the cryptographic source. */
export function newInviteCode(random: RandomBytes = cryptoBytes): string {
  let code = '';
  while (code.length < CODE_LENGTH) {
    for (const byte of random(CODE_LENGTH - code.length)) {
      if (byte < UNBIASED_LIMIT) code += inviteAlphabet[byte % inviteAlphabet.length];
    }
  }
  return code.match(new RegExp(`.{${GROUP_LENGTH}}`, 'g'))!.join('-');
}

/** One invitation as listed. */
export interface InviteRow {
  id: string;
  /** the creator's note */
  label: string;
  created: string;
  expires: string;
  /** absent for an unlimited invitation */
  max_uses?: number;
  /** sign-ups made with it */
  uses: number;
  revoked: boolean;
  /** the creator's profile name; absent when the creator is gone */
  by?: string;
}

export type InviteStatus = 'widerrufen' | 'abgelaufen' | 'aufgebraucht' | 'gültig';

export function inviteStatus(invite: InviteRow, now: number = Date.now()): InviteStatus {
  if (invite.revoked) return 'widerrufen';
  if (timeValue(invite.expires) <= now) return 'abgelaufen';
  if (typeof invite.max_uses === 'number' && invite.uses >= invite.max_uses) return 'aufgebraucht';
  return 'gültig';
}

export const DAY_MS = 86_400_000;

export interface NewInvite {
  label: string;
  days: number;
  /** null for an unlimited invitation */
  maxUses: number | null;
}

/** What is handed out: the text to send, with the address to enter and the code. */
export function inviteMessage(code: string, until: string, serverUrl: string): string {
  const address = serverUrl.replace(/^wss?:\/\//, '').replace(/\/rpc$/, '');
  return [
    'Einladung zu Zahlenhain (Lernhilfe Mathematische Grundlagen)',
    `1. App öffnen, Einstellungen → Betriebsart „Mit Server“, Adresse: ${address}`,
    `2. Oben rechts „Profil“ → „Neues Profil“, Einladungscode: ${code}`,
    `Der Code gilt bis ${until}.`,
  ].join('\n');
}

const inviteRecord = (id: string) => new RecordId('invite', id);

/** What the server lets the profile read: a tutor's own invitations, all for an administrator. */
export function listInvites(db: Surreal): Promise<InviteRow[]> {
  return single<InviteRow[]>(
    db,
    'SELECT meta::id(id) AS id, label, created, expires, max_uses, uses, revoked, created_by.name AS by FROM invite ORDER BY created DESC',
  );
}

/** Makes an invitation and answers its code, the only time the code exists outside the server's hash. */
export async function createInvite(
  db: Surreal,
  invite: NewInvite,
  random?: RandomBytes,
): Promise<string> {
  const code = newInviteCode(random);
  await written(
    db,
    'CREATE invite SET code_hash = crypto::sha256($code), label = $label, expires = time::now() + type::duration($dur), max_uses = $max RETURN id',
    {
      code,
      label: invite.label.trim(),
      dur: `${invite.days}d`,
      ...(invite.maxUses === null ? {} : { max: invite.maxUses }),
    },
  );
  return code;
}

/** Each rejects when the server changed nothing (another's invitation, or one that is gone). */
export async function revokeInvite(db: Surreal, id: string): Promise<void> {
  await written(db, 'UPDATE $invite SET revoked = true RETURN id', { invite: inviteRecord(id) });
}

export async function deleteInvite(db: Surreal, id: string): Promise<void> {
  await written(db, 'DELETE $invite RETURN id', { invite: inviteRecord(id) });
}
