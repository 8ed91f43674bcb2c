import { describe, expect, it } from 'vitest';
import { FakeHostBridge } from './fake-host-bridge';
import { hostBridgeContract, runHostBridgeContract } from './host-bridge-contract';

describe('FakeHostBridge', () => {
  it('answers and rejects as the desktop host does, with its texts as strings', async () => {
    expect(await runHostBridgeContract(new FakeHostBridge())).toEqual(
      hostBridgeContract.map((step) => step.expected),
    );
  });

  it('rejects with the host text of a failing disk', async () => {
    const bridge = new FakeHostBridge();
    bridge.fail.add('plugin:fs|mkdir');
    await expect(
      bridge.invoke('plugin:fs|mkdir', { path: 'dokumente', options: { baseDir: 14 } }),
    ).rejects.toBe(
      'failed to create directory at path: dokumente with error: Permission denied (os error 13)',
    );
  });
});
