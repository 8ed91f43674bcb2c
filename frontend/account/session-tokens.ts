// The sign-in tokens kept between runs: where the host offers protected storage for credentials
// they are held there, in a plain browser encrypted under a key the page cannot read out. Either
// way a stored pair belongs to the server address it came from and is offered to no other.
import type { DeviceStorage } from '$lib/stores/device-storage';

export interface SignInTokens {
  access: string;
  /** absent when the server issues no refresh token */
  refresh?: string;
}

/** A place for one pair of sign-in tokens. Failures reject; `AccountStore` ignores them. */
export interface TokenVault {
  /** The pair stored for this address, or null when none is stored or it is another address's. */
  load(url: string): Promise<SignInTokens | null>;
  save(url: string, tokens: SignInTokens): Promise<void>;
  clear(): Promise<void>;
  /** Whether any pair is stored, for whichever address. */
  has(): Promise<boolean>;
}

/** Where an earlier build kept the pair as plain JSON text, and where the browser keeps it now. */
export const TOKEN_KEY = 'zahlenhain:token';

/** Exactly the two members of a pair; anything else is no pair. */
export function tokenPair(value: unknown): SignInTokens | null {
  if (typeof value !== 'object' || value === null) return null;
  const { access, refresh } = value as Record<string, unknown>;
  if (typeof access !== 'string' || access === '') return null;
  return typeof refresh === 'string' && refresh !== '' ? { access, refresh } : { access };
}

/**
 * A pair kept in the clear under the token key: JSON text beginning with "{", or a bare access
 * token. Missing or unreadable text reads as no pair.
 */
export function plainTokens(text: string | null): SignInTokens | null {
  if (!text) return null;
  if (!text.startsWith('{')) return { access: text };
  try {
    return tokenPair(JSON.parse(text));
  } catch {
    return null;
  }
}

/**
 * A pair left in the clear by an earlier build is taken over into the vault for the address in
 * use and removed from local storage, so it is never read in the clear again.
 */
export async function takeOverPlainTokens(
  storage: DeviceStorage | null,
  vault: TokenVault,
  url: string,
): Promise<void> {
  // The browser's sealed form is JSON too, but without an access member it reads as no pair.
  const tokens = plainTokens(storage?.getItem(TOKEN_KEY) ?? null);
  if (!tokens) return;
  storage?.removeItem(TOKEN_KEY);
  await vault.save(url, tokens);
}
