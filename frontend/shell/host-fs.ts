// The five host file commands the front end uses, all relative to the application-data
// folder (base directory 14) and below its folder "dokumente". Loaded on first use.
import { APP_DATA_BASE_DIR, invokeHost, type HostBridge } from './host-bridge';
import { toBytes } from './stored-bytes';

const DOCUMENTS_FOLDER = 'dokumente';

const documentPath = (name: string) => `${DOCUMENTS_FOLDER}/${name}`;
const baseOptions = { baseDir: APP_DATA_BASE_DIR } as const;

export async function hostMkdir(bridge: HostBridge): Promise<void> {
  await invokeHost(bridge, 'plugin:fs|mkdir', {
    path: DOCUMENTS_FOLDER,
    options: { ...baseOptions, recursive: true },
  });
}

/** Sends the bytes as the raw request body: PDFs are megabytes, a JSON array would be many times that. */
export async function hostWriteFile(
  bridge: HostBridge,
  name: string,
  bytes: Uint8Array,
): Promise<void> {
  await invokeHost(bridge, 'plugin:fs|write_file', bytes, {
    headers: {
      path: encodeURIComponent(documentPath(name)),
      options: JSON.stringify(baseOptions),
    },
  });
}

export async function hostExists(bridge: HostBridge, name: string): Promise<boolean> {
  return (
    (await invokeHost(bridge, 'plugin:fs|exists', {
      path: documentPath(name),
      options: baseOptions,
    })) === true
  );
}

export async function hostReadFile(bridge: HostBridge, name: string): Promise<Uint8Array> {
  return toBytes(
    await invokeHost(bridge, 'plugin:fs|read_file', {
      path: documentPath(name),
      options: baseOptions,
    }),
  );
}

export async function hostRemove(bridge: HostBridge, name: string): Promise<void> {
  await invokeHost(bridge, 'plugin:fs|remove', { path: documentPath(name), options: baseOptions });
}
