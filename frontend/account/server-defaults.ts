/** The study group's server, fixed at build time. */
export const serverDefaults = {
  url: 'wss://lernhilfe.zahlenhain.de/rpc',
  namespace: 'zahlenhain',
  database: 'lernhilfe',
  access: 'profile',
} as const;
