import { describe, expect, it } from 'vitest';
import { isInsecureRemoteUrl, isLocalHost, normalizeServerUrl } from './server-address';

describe('normalizeServerUrl', () => {
  it.each([
    ['', null],
    ['   ', null],
    ['localhost:8000', 'ws://localhost:8000/rpc'],
    ['http://127.0.0.1:8000/', 'ws://127.0.0.1:8000/rpc'],
    ['[::1]:8000', 'ws://[::1]:8000/rpc'],
    ['127.0.0.5:8000', 'ws://127.0.0.5:8000/rpc'],
    ['ftp://lernen.example.org', null],
    ['lernen.example.org', 'wss://lernen.example.org/rpc'],
    ['https://lernen.example.org/db/', 'wss://lernen.example.org/db/rpc'],
    ['wss://lernen.example.org/rpc', 'wss://lernen.example.org/rpc'],
    ['  WS://LOCALHOST:8000  ', 'ws://localhost:8000/rpc'],
    // Only this machine is reached unencrypted without being asked: names that begin like it are not it.
    ['localhost.example.org', 'wss://localhost.example.org/rpc'],
    ['127.evil.example:8000', 'wss://127.evil.example:8000/rpc'],
    ['http://', null],
  ])('%j gives %j', (text, expected) => {
    expect(normalizeServerUrl(text)).toBe(expected);
  });
});

describe('local addresses', () => {
  it.each([
    ['localhost', true],
    ['LOCALHOST', true],
    ['127.0.0.1', true],
    ['127.255.255.254', true],
    ['[::1]', true],
    ['localhost.example.org', false],
    ['127.0.0.1.nip.io', false],
    ['127.evil.example', false],
    ['128.0.0.1', false],
    ['10.0.0.1', false],
    ['[::2]', false],
  ])('%s is local: %s', (host, local) => {
    expect(isLocalHost(host)).toBe(local);
  });

  it.each([
    ['ws://localhost:8000/rpc', false],
    ['ws://[::1]:8000/rpc', false],
    ['ws://127.0.0.1:8000/rpc', false],
    ['wss://lernen.example.org/rpc', false],
    ['ws://lernen.example.org/rpc', true],
    ['ws://localhost.example.org/rpc', true],
    ['kein url', false],
  ])('%s is insecure and remote: %s', (url, insecure) => {
    expect(isInsecureRemoteUrl(url)).toBe(insecure);
  });
});
