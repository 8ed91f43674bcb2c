// Which host the front end runs in. Only the place where the lecture PDFs are kept differs.
import { hostBridge } from './host-bridge';

export type PlatformKind = 'desktop' | 'capacitor' | 'web';

interface MobileShellGlobals {
  Capacitor?: { isNativePlatform?: () => boolean };
}

/** Decided anew on every call: desktop bridge first, then a native mobile shell, else a plain browser. */
export function platformKind(): PlatformKind {
  if (hostBridge()) return 'desktop';
  try {
    const globals = globalThis as MobileShellGlobals;
    if (globals.Capacitor?.isNativePlatform?.() === true) return 'capacitor';
  } catch {
    // a shell that cannot answer is treated as a browser
  }
  return 'web';
}
