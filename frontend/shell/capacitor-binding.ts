// The mobile shell's core and file-system plug-in, as the native shell injects them into
// the page. Loaded on first use, so a plain browser never evaluates it.

/** The calls of the shell's file-system plug-in that the document storage uses. */
export interface MobileFilesystem {
  writeFile(options: {
    path: string;
    data: string;
    directory: 'DATA';
    recursive: boolean;
  }): Promise<unknown>;
  stat(options: { path: string; directory: 'DATA' }): Promise<unknown>;
  getUri(options: { path: string; directory: 'DATA' }): Promise<{ uri: string }>;
  readFile(options: { path: string; directory: 'DATA' }): Promise<{ data: string | Blob }>;
  deleteFile(options: { path: string; directory: 'DATA' }): Promise<unknown>;
}

export interface MobileShell {
  filesystem: MobileFilesystem;
  /** turns a native file URI into an address the web view can fetch */
  convertFileSrc(uri: string): string;
}

interface CapacitorGlobal {
  convertFileSrc?: (uri: string) => string;
  Plugins?: { Filesystem?: MobileFilesystem };
}

export function loadMobileShell(): MobileShell {
  const capacitor = (globalThis as { Capacitor?: CapacitorGlobal }).Capacitor;
  const filesystem = capacitor?.Plugins?.Filesystem;
  if (!capacitor?.convertFileSrc || !filesystem)
    throw new Error('mobile file-system plug-in missing');
  return { filesystem, convertFileSrc: (uri) => capacitor.convertFileSrc!(uri) };
}
