// Addresses of the study group's server as the student types them and as the client needs them.

/**
 * True for exactly the loopback names: localhost, 127.0.0.0/8 and [::1]. A name that merely
 * begins like one ("localhost.example.org", "127.evil.org") is another machine.
 */
export function isLocalHost(hostname: string): boolean {
  const host = hostname.toLowerCase();
  if (host === 'localhost' || host === '[::1]') return true;
  const octets = host.split('.');
  return (
    octets.length === 4 &&
    octets[0] === '127' &&
    octets.every((octet) => /^\d{1,3}$/.test(octet) && Number(octet) <= 255)
  );
}

/** The host name of an address, or null when it does not parse. */
function hostOf(url: string): string | null {
  try {
    return new URL(url).hostname;
  } catch {
    return null;
  }
}

/** True when the address names this machine itself. */
export function isLocalAddress(url: string): boolean {
  const host = hostOf(url);
  return host !== null && isLocalHost(host);
}

/**
 * The WebSocket address for a typed server address, or null when the text is no usable address.
 * Without a scheme, the local machine is reached over "ws://" and every other host over "wss://".
 */
export function normalizeServerUrl(text: string): string | null {
  const trimmed = text.trim();
  if (trimmed === '') return null;
  let withScheme = trimmed;
  if (!/^[A-Za-z]+:\/\//.test(trimmed)) {
    withScheme = `${isLocalAddress(`ws://${trimmed}`) ? 'ws' : 'wss'}://${trimmed}`;
  }
  let url: URL;
  try {
    url = new URL(withScheme);
  } catch {
    return null;
  }
  if (url.protocol === 'https:') url = new URL(`wss:${withScheme.slice(url.protocol.length)}`);
  else if (url.protocol === 'http:') url = new URL(`ws:${withScheme.slice(url.protocol.length)}`);
  if (url.protocol !== 'wss:' && url.protocol !== 'ws:') return null;
  if (!url.pathname.endsWith('/rpc')) url.pathname = `${url.pathname.replace(/\/$/, '')}/rpc`;
  return url.toString().replace(/\/$/, '');
}

/** True for an unencrypted ("ws:") address of any host but this machine. */
export function isInsecureRemoteUrl(url: string): boolean {
  try {
    const parsed = new URL(url);
    return parsed.protocol === 'ws:' && !isLocalHost(parsed.hostname);
  } catch {
    return false;
  }
}
