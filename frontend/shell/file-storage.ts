// Where the two lecture PDFs are kept on this device, chosen by host kind.
import { capacitorFileStorage } from './capacitor-file-storage';
import { desktopFileStorage } from './desktop-file-storage';
import { platformKind, type PlatformKind } from './platform';
import { webFileStorage } from './web-file-storage';

export interface FileStorage {
  readonly kind: PlatformKind;
  pickFile(accept: string): Promise<File | null>;
  /** Rejects only when no place could take the file. */
  saveFile(name: string, bytes: Uint8Array): Promise<void>;
  /** null when the name is stored nowhere */
  readFile(name: string): Promise<Uint8Array | null>;
  /** never rejects */
  removeFile(name: string): Promise<void>;
}

/** The storage of the host the page runs in now; fetch it at the moment of use. */
export function fileStorage(): FileStorage {
  switch (platformKind()) {
    case 'desktop':
      return desktopFileStorage;
    case 'capacitor':
      return capacitorFileStorage;
    default:
      return webFileStorage;
  }
}
