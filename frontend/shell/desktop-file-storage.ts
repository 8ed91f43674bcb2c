// The desktop host keeps the PDFs in "dokumente" of its application-data folder. Any
// failure there falls back to the web view's own storage, and reads and removals look
// there too, so a copy an earlier fallback made is never lost or left behind.
import type { FileStorage } from './file-storage';
import { pickFile } from './pick-file';
import { isDocumentStorageName, refuseUnknownName } from './storage-names';
import { hostBridge, type HostBridge } from './host-bridge';
import { webFileStorage } from './web-file-storage';

type HostFs = typeof import('./host-fs');

export class DesktopFileStorage implements FileStorage {
  readonly kind = 'desktop' as const;
  readonly pickFile = pickFile;
  readonly #bridge: () => HostBridge | undefined;
  readonly #fallback: FileStorage;
  readonly #loadFs: () => Promise<HostFs>;

  constructor(
    bridge: () => HostBridge | undefined = hostBridge,
    fallback: FileStorage = webFileStorage,
    loadFs: () => Promise<HostFs> = () => import('./host-fs'),
  ) {
    this.#bridge = bridge;
    this.#fallback = fallback;
    this.#loadFs = loadFs;
  }

  async #host(): Promise<{ fs: HostFs; bridge: HostBridge }> {
    const bridge = this.#bridge();
    if (!bridge) throw new Error('desktop bridge missing');
    return { fs: await this.#loadFs(), bridge };
  }

  async saveFile(name: string, bytes: Uint8Array): Promise<void> {
    if (!isDocumentStorageName(name)) return refuseUnknownName(name);
    let host: { fs: HostFs; bridge: HostBridge } | undefined;
    try {
      host = await this.#host();
      await host.fs.hostMkdir(host.bridge);
      await host.fs.hostWriteFile(host.bridge, name, bytes);
      return;
    } catch {
      // An empty, partial or older file left here would be read before the fallback copy.
      await host?.fs.hostRemove(host.bridge, name).catch(() => undefined);
    }
    return this.#fallback.saveFile(name, bytes);
  }

  async readFile(name: string): Promise<Uint8Array | null> {
    if (!isDocumentStorageName(name)) return null;
    try {
      const { fs, bridge } = await this.#host();
      if (await fs.hostExists(bridge, name)) return await fs.hostReadFile(bridge, name);
    } catch {
      // read the fallback copy instead
    }
    return this.#fallback.readFile(name);
  }

  async removeFile(name: string): Promise<void> {
    if (!isDocumentStorageName(name)) return;
    try {
      const { fs, bridge } = await this.#host();
      if (await fs.hostExists(bridge, name)) await fs.hostRemove(bridge, name);
    } catch {
      // ignored: the fallback copy is removed below all the same
    }
    await this.#fallback.removeFile(name);
  }
}

export const desktopFileStorage = new DesktopFileStorage();
