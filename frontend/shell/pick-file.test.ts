import { describe, expect, it } from 'vitest';
import { pickFile } from './pick-file';

function lastInput(): HTMLInputElement {
  return document.body.querySelector('input[type=file]') as HTMLInputElement;
}

describe('pickFile', () => {
  it('passes the accept list, resolves null on cancel and leaves no input behind', async () => {
    const picked = pickFile('application/pdf,.pdf');
    const input = lastInput();
    expect(input.accept).toBe('application/pdf,.pdf');
    input.dispatchEvent(new Event('cancel'));
    expect(await picked).toBeNull();
    expect(document.body.querySelector('input')).toBeNull();
  });

  it('resolves null when the change brings no file, and removes the input', async () => {
    const picked = pickFile('.pdf');
    lastInput().dispatchEvent(new Event('change'));
    expect(await picked).toBeNull();
    expect(document.body.querySelector('input')).toBeNull();
  });
});
