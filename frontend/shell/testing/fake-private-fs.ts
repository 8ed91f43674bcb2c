// The origin-private file system's root folder in memory. `failWrites` makes writing
// break after the file was created, leaving the empty file a real browser leaves.

export class FakePrivateRoot {
  readonly files = new Map<string, Uint8Array>();
  failWrites = false;

  async getFileHandle(name: string, options?: { create?: boolean }) {
    if (!this.files.has(name)) {
      if (!options?.create) throw new DOMException('missing', 'NotFoundError');
      this.files.set(name, new Uint8Array());
    }
    return {
      getFile: async () => new File([this.files.get(name)! as Uint8Array<ArrayBuffer>], name),
      createWritable: async () => {
        if (this.failWrites) throw new DOMException('not allowed', 'NotAllowedError');
        const chunks: Uint8Array[] = [];
        return {
          write: async (bytes: Uint8Array) => void chunks.push(bytes.slice()),
          close: async () => void this.files.set(name, concat(chunks)),
        };
      },
    };
  }

  async removeEntry(name: string) {
    if (!this.files.delete(name)) throw new DOMException('missing', 'NotFoundError');
  }
}

function concat(chunks: Uint8Array[]): Uint8Array {
  const out = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
  let at = 0;
  for (const c of chunks) {
    out.set(c, at);
    at += c.length;
  }
  return out;
}
