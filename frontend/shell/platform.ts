// Which host the front end runs in. Only the place where the lecture PDFs are kept differs.

export type PlatformKind = 'desktop' | 'capacitor' | 'web';

/** The desktop host's page bridge, injected by the host before the page's scripts run. */
export interface HostBridge {
  invoke(
    command: string,
    args?: unknown,
    options?: { headers?: Record<string, string> },
  ): Promise<unknown>;
}

interface HostGlobals {
  hostBridge?: HostBridge;
  Capacitor?: { isNativePlatform?: () => boolean };
}

function hostGlobals(): HostGlobals {
  return globalThis as HostGlobals;
}

export function hostBridge(): HostBridge | undefined {
  return hostGlobals().hostBridge;
}

/** Decided anew on every call: desktop bridge first, then a native mobile shell, else a plain browser. */
export function platformKind(): PlatformKind {
  const globals = hostGlobals();
  if (globals.hostBridge) return 'desktop';
  try {
    if (globals.Capacitor?.isNativePlatform?.() === true) return 'capacitor';
  } catch {
    // a shell that cannot answer is treated as a browser
  }
  return 'web';
}
